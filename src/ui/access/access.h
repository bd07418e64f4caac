#pragma once
// What a screen reader needs from our windows beyond what Qt's own widgets tell it: names for
// controls that show a picture or nothing readable, the coefficient spinners as spin buttons
// that an assistive tool can step, result texts that are read as text and voiced in words
// ("D (delta)", "x squared"), and an event whenever a result text changes.
#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace quadrivia::access
{

// Installs the program's accessibility factory (spinners and result texts). Call once, after
// the application object exists and before the first window is shown; later calls do nothing.
void Install();

// Gives a control the name a screen reader says for it, and optionally a longer description.
void SetName(QWidget* control, const QString& name, const QString& description = QString());

// Draws the focus of `control` plainly (a dotted frame over the style's own), for controls on
// which the application style's focus mark is too faint to see.
void ShowFocusClearly(QWidget* control);

// A caption as it is read: the "&" that marks an access key dropped, "&&" read as "&".
QString WithoutAccessKey(const QString& caption);

// Makes a label a result text: read as text (the assistive text interface), with its spoken
// form as the description when the shown text would be voiced badly. Call before the label is
// first shown.
void MarkResultText(QLabel* label);

// Makes a label that opens something when clicked a link: a Tab stop, and a link with a press
// action for assistive tools. The window must answer Enter (and Space) on it like a click and
// show when it has the focus.
void MarkLink(QLabel* label);

// Sets a result text and tells assistive tools that it changed, from the text they last heard
// to the new one. Setting the text it already shows does nothing at all (no event, no repaint).
void SetResultText(QLabel* label, const QString& text);
// Sets a result text without telling anyone yet: while a spin button is held, its texts change
// at every step, and a screen reader that spoke each one would never catch up.
void SetResultTextQuietly(QLabel* label, const QString& text);
// Tells assistive tools what changed since they last heard of the label, once: from the text
// they last heard to the one shown. Nothing when that is the same text.
void AnnouncePending(QLabel* label);
// Whether the label shows a text that assistive tools have not been told of yet.
bool HasPendingAnnouncement(const QLabel* label);

// A graphic that assistive tools read by its name (the plot, whose name is its description).
void MarkGraphic(QWidget* widget);
// A note beside other texts (the colour legend of the solution lines): read by its name, and not
// taken for one of the window's result texts.
void MarkNote(QWidget* widget);

// Tells assistive tools that the text of `object` went from `before` to `after`.
void AnnounceTextChange(QObject* object, const QString& before, const QString& after);

// The words that stand for the signs of a result text, in the interface language.
struct Vocabulary {
    QString xSquared = QStringLiteral("x squared");
    QString squared = QStringLiteral("squared");
    QString delta = QStringLiteral("D (delta)");
    QString notEqual = QStringLiteral("different from");
};

// The words a screen reader should say for a result text: the discriminant's Greek capital
// delta as "D (delta)", a superscript two as "squared", the "<>" of a double root as "different
// from", blanks at the ends dropped and runs of blanks made one; in English, or in the words
// given. Empty when the text is voiced well as it stands.
QString SpokenForm(const QString& text);
QString SpokenForm(const QString& text, const Vocabulary& words);

// The words a result label's description is said in, from now on; English until this is called.
void SetVocabulary(QLabel* label, const Vocabulary& words);
Vocabulary VocabularyOf(const QLabel* label);

} // namespace quadrivia::access
