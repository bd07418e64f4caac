#pragma once
// The plot on screen: the main window's client area, which shows the solver's raster over the
// left half of it. It turns only the rows a paint covers into screen colours, through the core's
// palette, keeps the buffers that takes, makes the picture the copy and save commands hand out,
// and tells whether a point lies on the shown plot. It knows nothing of the window that owns it:
// the window hands it the raster and a call to run before each paint of the plot.
#include "solver/plot_raster.h"

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QPainter;
class QRegion;

namespace quadrivia
{

class PlotView : public QWidget
{
public:
    explicit PlotView(QWidget* parent = nullptr);

    // The view paints its own background: once the raster is shown, it covers its rectangle
    // wholly, and a background filled under it first would cost every paint a second pass over
    // all of its pixels. The rest of the view gets the palette's background, as an automatic
    // fill would give it.
    void setBackground(const QColor& text, const QColor& background);

    // Keeps `strip` along the view's top edge, as wide as the view and `height` high.
    void spanTop(QWidget* strip, int height);

    // Run at each paint of the plot, before it is copied, with the region being painted: the
    // owner brings the raster up to date there, and asks for its own paint of whatever changed
    // outside that region.
    using BeforePaint = std::function<void(const QRegion& painted)>;
    void setBeforePaint(BeforePaint call) { m_beforePaint = std::move(call); }

    // From now on the view shows the raster's first `shownRows` rows at its top-left corner.
    // The raster stays the owner's and must outlive the view; its size must not change.
    void showRaster(const Raster& raster, int shownRows);
    bool showsRaster() const { return m_raster != nullptr; }
    int shownRows() const { return m_shownRows; }
    // The raster as Qt sees it (its own pixels, not a copy), for a look at them; paints decode
    // the raster themselves.
    const QImage& image() const { return m_image; }

    // The rows of `raster` the view shows, as a 32-bit picture: what the copy and save commands
    // give. Null while no raster is shown or no row of it is.
    QImage picture(const Raster& raster) const;
    // Whether `pos` lies on the shown plot and on none of the view's child widgets (the tool
    // strip over its top rows, the texts).
    bool plotAt(const QPoint& pos) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintPlot(QPainter& painter, const QRegion& painted);
    bool paintPlotInPlace(QPainter& painter, const QRegion& region);

    const Raster* m_raster = nullptr;
    QImage m_image;
    int m_shownRows = 0;
    std::vector<std::uint32_t> m_scratch; // colours of the raster rows a paint copies
    BeforePaint m_beforePaint;
    QWidget* m_topStrip = nullptr;
    int m_topStripHeight = 0;
};

} // namespace quadrivia
