#include "mat/result_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>

namespace quadrivia
{

namespace
{

// Styles whose item text is QPainter::drawText in the role's colour and nothing more: the ones
// built into Qt, alone or under a proxy that leaves item text to them.
bool DrawsItemTextPlainly(const QStyle* style)
{
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style); proxy && proxy->name().isEmpty()) {
        style = proxy->baseStyle();
    }
    const QString name = style ? style->name() : QString();
    return name == QLatin1String("fusion") || name == QLatin1String("windows");
}

// One left-to-right line that the painter's text formatting would take as it stands: no
// character it turns into a space or a line break, none that picks among length variants.
bool IsOneSimpleLine(const QString& text)
{
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == 0x9C || u == QChar::LineSeparator
            || u == QChar::ParagraphSeparator) {
            return false;
        }
    }
    return !text.isRightToLeft();
}

} // namespace

bool ResultLabel::drawsPlainText() const
{
    const QFont& f = font();
    return textFormat() == Qt::PlainText && isEnabled() && buddy() == nullptr
        && !(textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
        && !testAttribute(Qt::WA_StyleSheet) && !f.underline() && !f.overline() && !f.strikeOut()
        && DrawsItemTextPlainly(style()) && IsOneSimpleLine(text());
}

// The line as the painter's text formatting lays it out: left-aligned, left to right, in a line
// too wide to break, with the font as the label's own device resolves it.
const QTextLayout& ResultLabel::layout()
{
    if (!m_laidOut || m_layoutText != text() || m_layoutFont != font() || m_layoutDpi != logicalDpiY()) {
        m_layoutText = text();
        m_layoutFont = font();
        m_layoutDpi = logicalDpiY(); // a font sized in points measures anew on another screen
        m_layout.setText(m_layoutText);
        m_layout.setFont(QFont(m_layoutFont, this));
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        m_layout.beginLayout();
        QTextLine line = m_layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(0x01000000);
            line.setPosition(QPointF(0, 0));
        }
        m_layout.endLayout();
        m_laidOut = true;
    }
    return m_layout;
}

std::optional<QSize> ResultLabel::textSize()
{
    if (textFormat() != Qt::PlainText || margin() != 0 || indent() >= 0 || frameWidth() != 0 || wordWrap()
        || !contentsMargins().isNull()) {
        return std::nullopt;
    }
    if (text().isEmpty()) {
        // The box of no text, as the font measures it: a line high and no wider than nothing.
        // QLabel would keep a character's width, which an empty solution line would show as a
        // patch of its background.
        const int align = QStyle::visualAlignment(layoutDirection(), alignment());
        const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
        return fontMetrics()
            .boundingRect(0, 0, 2000, 2000, flags, QString())
            .size()
            .expandedTo(minimumSize());
    }
    if (!drawsPlainText()) {
        return std::nullopt;
    }
    const QTextLine line = layout().lineAt(0);
    if (!line.isValid()) {
        return std::nullopt;
    }
    const QSize box = QRectF(0, 0, line.naturalTextWidth(), line.height()).toAlignedRect().size();
    return box.expandedTo(minimumSize());
}

void ResultLabel::fillBackgroundInPaint()
{
    m_fillsBackgroundInPaint = true;
    chooseBackgroundFill();
}

// Only a plain opaque colour is filled here: it covers the region whatever lay under it, which is
// what lets Qt skip the fill and everything beneath the label. Other brushes go back to Qt.
void ResultLabel::chooseBackgroundFill()
{
    if (!m_fillsBackgroundInPaint) {
        return;
    }
    const QBrush brush = palette().brush(backgroundRole());
    const bool here = brush.style() == Qt::SolidPattern && brush.isOpaque();
    setAttribute(Qt::WA_OpaquePaintEvent, here);
    setAutoFillBackground(!here);
}

void ResultLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        chooseBackgroundFill();
    }
    QLabel::changeEvent(event);
}

// As Qt fills an automatic background: the region's rectangles, one by one, with the brush.
void ResultLabel::fillBackground(QPainter& painter, const QRegion& region) const
{
    if (!m_fillsBackgroundInPaint || autoFillBackground()) {
        return;
    }
    const QBrush brush = palette().brush(backgroundRole());
    for (const QRect& rect : region) {
        painter.fillRect(rect, brush);
    }
}

void ResultLabel::paintEvent(QPaintEvent* event)
{
    if (!drawsPlainText()) {
        {
            QPainter painter(this);
            fillBackground(painter, event->region());
        }
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    fillBackground(painter, event->region());
    drawFrame(&painter);
    if (text().isEmpty()) {
        return;
    }

    // Where QLabel puts its text: the contents less the margin, and less half an "x" on the
    // aligned sides of a framed label without an indent of its own.
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int m = indent();
    if (m < 0 && frameWidth() != 0) {
        m = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    }
    if (m > 0) {
        if (align & Qt::AlignLeft) {
            r.setLeft(r.left() + m);
        }
        if (align & Qt::AlignRight) {
            r.setRight(r.right() - m);
        }
        if (align & Qt::AlignTop) {
            r.setTop(r.top() + m);
        }
        if (align & Qt::AlignBottom) {
            r.setBottom(r.bottom() - m);
        }
    }

    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    const QTextLine line = layout().lineAt(0);
    if (!line.isValid()) {
        return;
    }
    // Placed as the painter's text formatting places one line in a rectangle: a centred offset
    // rounds to whole pixels of the device; the clip only where the text outgrows the rectangle.
    const qreal width = line.naturalTextWidth();
    const qreal height = line.height();
    const QTransform& transform = painter.transform();
    const bool scalesOnly = transform.type() <= QTransform::TxScale;
    qreal yoff = 0;
    if (align & Qt::AlignBottom) {
        yoff = r.height() - height;
    } else if (align & Qt::AlignVCenter) {
        yoff = (r.height() - height) / 2;
        if (scalesOnly && transform.m22() != 0) {
            yoff = -qRound(-yoff * transform.m22()) / transform.m22();
        }
    }
    qreal boundsX = 0;
    if (align & Qt::AlignRight) {
        boundsX = r.width() - width;
    } else if (align & Qt::AlignHCenter) {
        boundsX = (r.width() - width) / 2;
        if (scalesOnly && transform.m11() != 0) {
            boundsX = qRound(boundsX * transform.m11()) / transform.m11();
        }
    }
    const bool clip = !QRectF(r).contains(QRectF(r.x() + boundsX, r.y() + yoff, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    const qreal advance = line.horizontalAdvance();
    qreal xoff = 0;
    if (align & Qt::AlignRight) {
        xoff = r.width() - advance;
    } else if (align & Qt::AlignHCenter) {
        xoff = (r.width() - advance) / 2;
    }
    line.draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip) {
        painter.restore();
    }
}

} // namespace quadrivia
