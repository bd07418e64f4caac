#include "mat/plot_view.h"

#include <QList>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace quadrivia
{

PlotView::PlotView(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ClientArea"));
}

void PlotView::setBackground(const QColor& text, const QColor& background)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, background);
    setPalette(palette);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotView::spanTop(QWidget* strip, int height)
{
    m_topStrip = strip;
    m_topStripHeight = height;
    if (strip) {
        strip->setGeometry(0, 0, width(), height);
    }
}

void PlotView::showRaster(const Raster& raster, int shownRows)
{
    m_raster = &raster;
    m_shownRows = shownRows;
    m_image = QImage(reinterpret_cast<const uchar*>(raster.data()), raster.width(), raster.height(),
        static_cast<qsizetype>(raster.width()), QImage::Format_Indexed8);
    m_image.setColorTable(QList<QRgb>(kPlotPalette.begin(), kPlotPalette.end()));
}

QImage PlotView::picture(const Raster& raster) const
{
    if (!m_raster || m_shownRows <= 0) {
        return {};
    }
    QImage picture(raster.width(), std::min(m_shownRows, raster.height()), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        raster.rowColors(y, reinterpret_cast<std::uint32_t*>(picture.scanLine(y)));
    }
    return picture;
}

bool PlotView::plotAt(const QPoint& pos) const
{
    return m_raster && QRect(0, 0, m_raster->width(), m_shownRows).contains(pos) && !childAt(pos);
}

void PlotView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QRegion background = event->region();
    if (m_raster) {
        background -= m_image.rect();
    }
    const QBrush brush = palette().brush(backgroundRole());
    for (const QRect& rect : background) {
        painter.fillRect(rect, brush);
    }
    if (m_raster) {
        if (m_beforePaint) {
            m_beforePaint(event->region());
        }
        paintPlot(painter, event->region());
    }
}

void PlotView::resizeEvent(QResizeEvent*)
{
    if (m_topStrip) {
        m_topStrip->setGeometry(0, 0, width(), m_topStripHeight);
    }
}

// The raster holds a byte a pixel. Where it can, a paint writes the colours straight into the
// picture being painted (paintPlotInPlace); otherwise it turns the rows it covers into colours a
// piece at a time in a small buffer of its own and copies each piece under a clip of just that
// piece. A copy through a plain rectangle is a row-by-row move, while the same copy through a
// clip of many rectangles goes pixel span by pixel span.
void PlotView::paintPlot(QPainter& painter, const QRegion& painted)
{
    constexpr int kScratchPixels = 16 * 1024;
    const QRegion plot = painted & m_image.rect();
    if (plot.isEmpty() || paintPlotInPlace(painter, plot)) {
        return;
    }
    const QList<QRect> rectangles = plot.rectCount() > kMostPaintRectangles
        ? QList<QRect> { plot.boundingRect() }
        : QList<QRect>(plot.begin(), plot.end());
    const Raster& raster = *m_raster;
    const auto rasterWidth = static_cast<std::size_t>(raster.width());
    for (const QRect& r : rectangles) {
        const auto width = static_cast<std::size_t>(r.width());
        const int rowsAtOnce = static_cast<int>(std::max<std::size_t>(1, kScratchPixels / width));
        m_scratch.resize(
            std::max<std::size_t>(m_scratch.size(), width * static_cast<std::size_t>(rowsAtOnce)));
        for (int top = r.top(); top <= r.bottom(); top += rowsAtOnce) {
            const int rows = std::min(rowsAtOnce, r.bottom() + 1 - top);
            for (int row = 0; row < rows; ++row) {
                DecodePixels(raster.data() + static_cast<std::size_t>(top + row) * rasterWidth
                        + static_cast<std::size_t>(r.left()),
                    m_scratch.data() + static_cast<std::size_t>(row) * width, width);
            }
            const QImage piece(reinterpret_cast<const uchar*>(m_scratch.data()), r.width(), rows,
                static_cast<qsizetype>(width * sizeof(std::uint32_t)), QImage::Format_RGB32);
            const QRect target(r.left(), top, r.width(), rows);
            painter.setClipRect(target);
            painter.drawImage(target.topLeft(), piece);
        }
    }
    painter.setClipping(false);
}

// Where the painter draws straight into a 32-bit picture at a whole-pixel offset (the window's
// backing store, as a raster paint engine gives it) and would copy our opaque pixels unchanged,
// the raster's colours are written into that picture directly: no buffer, no copy, and none of
// the paint engine's per-image work. Only for rectangles of the region being painted: that
// region is all the painter may draw on, and anything outside it (a tool strip over the plot)
// is not painted again after us.
bool PlotView::paintPlotInPlace(QPainter& painter, const QRegion& region)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || engine->paintDevice() == nullptr
        || engine->paintDevice()->devType() != QInternal::Image || painter.hasClipping()
        || painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return false;
    }
    auto* target = static_cast<QImage*>(engine->paintDevice());
    const QImage::Format format = target->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || transform.dx() != std::floor(transform.dx())
        || transform.dy() != std::floor(transform.dy())) {
        return false;
    }
    const QPoint offset(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    for (const QRect& r : region) {
        if (!target->rect().contains(r.translated(offset))) {
            return false;
        }
    }
    const Raster& raster = *m_raster;
    const auto rasterWidth = static_cast<std::size_t>(raster.width());
    const qsizetype stride = target->bytesPerLine();
    // The paint engine already writes into this memory; bits() could detach the picture from
    // it, so the address is taken as it stands.
    auto* bits = const_cast<uchar*>(target->constBits());
    for (const QRect& r : region) {
        DecodeRows(raster.data() + static_cast<std::size_t>(r.top()) * rasterWidth
                + static_cast<std::size_t>(r.left()),
            rasterWidth,
            reinterpret_cast<std::uint32_t*>(bits + (r.top() + offset.y()) * stride) + r.left() + offset.x(),
            static_cast<std::size_t>(stride), static_cast<std::size_t>(r.width()),
            static_cast<std::size_t>(r.height()));
    }
    return true;
}

} // namespace quadrivia
