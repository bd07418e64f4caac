#pragma once
// A result text (a label the program writes its answers into) as assistive tools see it: static
// text whose name is the shown text, readable through the text interface, and described in the
// words a screen reader should say when the shown text holds signs it would voice badly.
#include <QAccessibleWidget>

class QLabel;

namespace quadrivia::access
{

inline constexpr char kResultTextProperty[] = "quadriviaResultText";

bool IsResultText(const QLabel* label);

class ResultTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ResultTextAccessible(QLabel* label);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Text interface: the label's text, with no caret and no selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLabel* label() const;
};

} // namespace quadrivia::access
