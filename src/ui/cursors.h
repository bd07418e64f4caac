#pragma once
// The program's own mouse cursors, registered once under a number and shared by every window,
// as the desktop's screen object keeps them. Number 5 is the hand "destra" that points to the
// upper left with its hot spot on the fingertip; the help button and the OK buttons of the
// About and notice windows wear it.
#include <QCursor>

class QWidget;

namespace quadrivia
{

inline constexpr int kHandCursor = 5;

// Registers `cursor` under `number`, replacing an earlier one.
void RegisterCursor(int number, const QCursor& cursor);
// The cursor registered under `number`; the ordinary arrow when there is none.
QCursor ProgramCursor(int number);
bool IsCursorRegistered(int number);

// `widget` wears cursor `number`: at once when it is registered, otherwise from the moment it
// is, so a window can name its cursors before the program has loaded them.
void SetProgramCursor(QWidget* widget, int number);

// Brings in the resource file of the main window's pictures and the cursor. Safe to call again.
void InitMainResources();

// Loads the resource "destra" and registers it as cursor number 5. Safe to call again.
void RegisterHandCursor();

} // namespace quadrivia
