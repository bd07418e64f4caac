#pragma once
// What the windows share of their look and placement: the colours of the classic palette, the
// fonts the windows ask for by family, and the centring on the screen. One place, so that a window
// built later looks like the others without copying their code.
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace quadrivia
{

// The classic palette's silver: the face of the secondary windows, their panels and the
// working window's tool strip.
inline const QColor kSilver(0xC0, 0xC0, 0xC0);
// The classic palette's navy: the text of the working window's equation panel and the
// background of the calculator's memory strip.
inline const QColor kNavy(0x00, 0x00, 0x80);

// The secondary windows' 11-pixel font: MS Sans Serif, the narrow family their fixed layouts
// are measured for, first; where it is missing, the nearest families in build, so that the
// captions stay as narrow and still fit their keys and panels.
QFont WindowFont();

// A font of one named family at a pixel size, left to fontconfig to substitute when the family
// is missing (the main window and the notice window ask for their families this way).
QFont FamilyFont(const QString& family, int pixelSize, bool bold = false, bool italic = false);

// Which part of the screen a window is centred in: the whole screen, or the part the task bar
// and the desktop's panels leave free.
enum class ScreenArea { Whole, Available };

// Moves `window`, frame included, to the middle of `area` of its screen (of the primary screen
// while it has none). Nothing happens where there is no screen at all.
void CentreOnScreen(QWidget* window, ScreenArea area);

} // namespace quadrivia
