/*
 * Answers an assistive tool's questions about a result label by reading the label afresh on each
 * call, so no copy of the text has to be kept in step with it. The name and the description come
 * from one text(), the character queries from the label's shown text, even when an accessible name
 * replaces that text as the name. Offsets count QChars from 0. Calls that would select, move a
 * caret or scroll do nothing.
 */
#include "access/result_text_accessible.h"

#include "access/access.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

namespace quadrivia::access
{

// A label on which the property was never set gives an invalid variant, which reads as false.
bool IsResultText(const QLabel* label)
{
    return label->property(kResultTextProperty).toBool();
}

ResultTextAccessible::ResultTextAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QLabel* ResultTextAccessible::label() const
{
    // The unchecked cast holds because the constructor accepts only a QLabel.
    return static_cast<QLabel*>(widget());
}

void* ResultTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // The text interface is a second base class, so its address differs from that of the
        // object; the cast makes the adjustment that a void pointer would lose.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString ResultTextAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return label()->accessibleName().isEmpty() ? label()->text() : label()->accessibleName();
    case QAccessible::Description:
        // A description set on the label wins over the spoken form, which is worked out from the
        // text and vocabulary of the moment.
        return label()->accessibleDescription().isEmpty() ? SpokenForm(label()->text(), VocabularyOf(label()))
                                                          : label()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State ResultTextAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    return s;
}

void ResultTextAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int ResultTextAccessible::selectionCount() const
{
    return 0;
}

void ResultTextAccessible::addSelection(int, int) { }

void ResultTextAccessible::removeSelection(int) { }

void ResultTextAccessible::setSelection(int, int, int) { }

int ResultTextAccessible::cursorPosition() const
{
    return 0;
}

void ResultTextAccessible::setCursorPosition(int) { }

QString ResultTextAccessible::text(int startOffset, int endOffset) const
{
    const QString all = label()->text();
    if (startOffset < 0) {
        startOffset = 0;
    }
    // A negative or too large end means the end of the text: for "x = 2", (2, -1) gives "= 2",
    // while (3, 3) gives nothing.
    if (endOffset < 0 || endOffset > all.size()) {
        endOffset = all.size();
    }
    return startOffset >= endOffset ? QString() : all.mid(startOffset, endOffset - startOffset);
}

int ResultTextAccessible::characterCount() const
{
    return label()->text().size();
}

QRect ResultTextAccessible::characterRect(int offset) const
{
    // Where a character is drawn, in screen coordinates, for tools that magnify or highlight
    // what is being read. The result labels hold one line.
    const QString all = label()->text();
    if (offset < 0 || offset >= all.size()) {
        return QRect();
    }
    const QFontMetrics metrics(label()->font());
    const QRect contents = label()->contentsRect();
    const QRect line = QStyle::alignedRect(Qt::LeftToRight, label()->alignment(),
        QSize(metrics.horizontalAdvance(all), metrics.height()), contents);
    // Measures the whole run before the character. With a 60 pixel text centred in 200, the line
    // starts at 70, and a character with 24 pixels before it starts at 94.
    const int left = line.left() + metrics.horizontalAdvance(all.left(offset));
    const QRect local(left, line.top(), metrics.horizontalAdvance(all.at(offset)), line.height());
    return QRect(label()->mapToGlobal(local.topLeft()), local.size());
}

int ResultTextAccessible::offsetAtPoint(const QPoint& point) const
{
    // The point is in screen coordinates, like the rectangles; the first hit wins, and a point
    // beside the text gives -1.
    for (int i = 0; i < characterCount(); ++i) {
        if (characterRect(i).contains(point)) {
            return i;
        }
    }
    return -1;
}

void ResultTextAccessible::scrollToSubstring(int, int) { }

QString ResultTextAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

} // namespace quadrivia::access
