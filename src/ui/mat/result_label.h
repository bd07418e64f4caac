#pragma once
// A plain-text label whose text changes at every spinner step. QLabel shapes its text twice per
// change (once to be measured, once to be painted); this one shapes it once, keeps the laid-out
// line, and measures and paints from it, drawing the same pixels QLabel draws. Anything outside
// the plain case (rich text, pictures, selectable text, a buddy, a right-to-left or multi-line
// text, a style of its own for item text) is left to QLabel.
#include <QLabel>
#include <QTextLayout>
#include <optional>

namespace quadrivia
{

class ResultLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The size QLabel::sizeHint() gives a label like this one with no margin, indent, frame or
    // word wrap: the box of the text; for no text, a line's height and no width. std::nullopt
    // where the label is not such a label or its text is not one plain line, whose size is
    // QLabel's own (adjustSize).
    std::optional<QSize> textSize();

    // For a label that fills its background (autoFillBackground): from now on it fills it at the
    // start of its own paint, with the painter it paints its text with, while the background is
    // one opaque colour; Qt would otherwise fill it first with a painter of its own. A spinner
    // step repaints five of these labels.
    void fillBackgroundInPaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool drawsPlainText() const;
    const QTextLayout& layout();
    void chooseBackgroundFill();
    void fillBackground(QPainter& painter, const QRegion& region) const;

    QTextLayout m_layout;
    QString m_layoutText;
    QFont m_layoutFont;
    int m_layoutDpi = 0;
    bool m_laidOut = false;
    bool m_fillsBackgroundInPaint = false;
};

} // namespace quadrivia
