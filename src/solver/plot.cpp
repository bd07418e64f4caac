#include "solver/plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace quadrivia
{

std::int64_t RoundToEven(long double value)
{
    // The program never changes the rounding mode, so llrint rounds to nearest, ties to even.
    return std::llrint(value);
}

float FirstAbscissa(std::int32_t OriginX)
{
    return static_cast<float>(-static_cast<long double>(OriginX) / kPixelsPerUnit - 1.0L);
}

void SetUpPlotRaster(PlotState& plot, int clientWidth, int clientHeight)
{
    plot.PlotRect = PlotRectangle { 0, 0, clientWidth / 2, clientHeight };
    plot.PlotBitmap.resize(clientWidth / 2, clientHeight);
    plot.Curve.valid = false; // the new raster is black, without axes
    plot.PlotBitmap.brushColor = kBlack;
    plot.PlotBitmap.penColor = kWhite;
}

void SetUpPlotOrigin(PlotState& plot, int clientWidth, int clientHeight)
{
    plot.OriginX = clientWidth / 4;
    plot.OriginY = clientHeight / 2;
}

void SetUpPlot(PlotState& plot, int clientWidth, int clientHeight)
{
    SetUpPlotRaster(plot, clientWidth, clientHeight);
    SetUpPlotOrigin(plot, clientWidth, clientHeight);
}

namespace
{

// A curve is traced only while every pixel index fits the trace's 32 bits.
bool Traceable(const Raster& raster)
{
    return static_cast<std::uint64_t>(raster.width()) * static_cast<std::uint64_t>(raster.height())
        <= std::numeric_limits<std::uint32_t>::max();
}

// Columns are grouped in strips this wide; the pixels a curve set within a strip are covered by
// one rectangle, from the strip's highest such row to its lowest, so that a step's repaint stays
// near the two curves with few rectangles.
constexpr int kStripWidth = 64;

bool IsEmpty(const PlotRectangle& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

void Cover(PlotRectangle& strip, const PlotRectangle& part)
{
    if (IsEmpty(strip)) {
        strip = part;
        return;
    }
    strip.left = std::min(strip.left, part.left);
    strip.top = std::min(strip.top, part.top);
    strip.right = std::max(strip.right, part.right);
    strip.bottom = std::max(strip.bottom, part.bottom);
}

// Adds to the strips the part of the raster a line from (x0, y0) to (x1, y1) may set: a line
// never leaves the box of its two ends.
void CoverLine(std::vector<PlotRectangle>& strips, int width, int height, std::int64_t x0, std::int64_t y0,
    std::int64_t x1, std::int64_t y1)
{
    const std::int64_t left = std::max<std::int64_t>(std::min(x0, x1), 0);
    const std::int64_t right = std::min<std::int64_t>(std::max(x0, x1) + 1, width);
    const std::int64_t top = std::max<std::int64_t>(std::min(y0, y1), 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(y0, y1) + 1, height);
    if (left >= right || top >= bottom) {
        return;
    }
    for (std::int64_t strip = left / kStripWidth; strip * kStripWidth < right; ++strip) {
        const std::int64_t stripLeft = std::max(left, strip * kStripWidth);
        const std::int64_t stripRight = std::min(right, (strip + 1) * kStripWidth);
        Cover(strips[static_cast<std::size_t>(strip)],
            PlotRectangle { static_cast<int>(stripLeft), static_cast<int>(top), static_cast<int>(stripRight),
                static_cast<int>(bottom) });
    }
}

// The curve alone, over whatever the raster holds, tracing the pixels it sets.
void DrawCurve(PlotState& plot, float CoeffA, float CoeffB, float CoeffC)
{
    Raster& raster = plot.PlotBitmap;
    const std::int32_t OriginX = plot.OriginX;
    const std::int32_t OriginY = plot.OriginY;
    CurveTrace& curve = plot.Curve;
    curve.pixels.clear();
    curve.valid = Traceable(raster);
    raster.setTrace(curve.valid ? &curve.pixels : nullptr);

    // The pen starts on the first sample, whether or not that one is drawn.
    const PlotSample first = SampleAt(OriginX, OriginY, CoeffA, CoeffB, CoeffC, FirstAbscissa(OriginX));
    raster.moveTo(first.column, first.row);

    // Each segment takes the colour of the sample at its end; a sample too far off the raster
    // is not joined, and the next one that is drawn joins the last point that was.
    const int width = raster.width();
    const int height = raster.height();
    curve.strips.assign(static_cast<std::size_t>((width + kStripWidth - 1) / kStripWidth), PlotRectangle {});
    ForEachPlotSample(OriginX, OriginY, CoeffA, CoeffB, CoeffC, [&](const PlotSample& s) {
        raster.penColor = s.yp > 0 ? kAqua : kYellow;
        if (s.drawn) {
            CoverLine(curve.strips, width, height, raster.penX(), raster.penY(), s.column, s.row);
            raster.lineTo(s.column, s.row);
        }
    });

    raster.setTrace(nullptr);
    curve.raster = raster.data();
    curve.width = raster.width();
    curve.height = raster.height();
    curve.rect = plot.PlotRect;
    curve.OriginX = OriginX;
    curve.OriginY = OriginY;
}

// The two white axes, across the whole rectangle.
void DrawAxes(PlotState& plot)
{
    Raster& raster = plot.PlotBitmap;
    raster.penColor = kWhite;
    raster.moveTo(0, plot.OriginY);
    raster.lineTo(plot.PlotRect.right, plot.OriginY);
    raster.moveTo(plot.OriginX, 0);
    raster.lineTo(plot.OriginX, plot.PlotRect.bottom);
}

// Whether the raster still holds the traced curve over nothing but background and axes, as the
// last drawing left it. The rectangle must cover the raster, or pixels outside it would keep
// what earlier drawings left there.
bool HoldsTracedCurve(const PlotState& plot)
{
    const Raster& raster = plot.PlotBitmap;
    const CurveTrace& curve = plot.Curve;
    const PlotRectangle& rect = plot.PlotRect;
    return curve.valid && curve.raster == raster.data() && curve.width == raster.width()
        && curve.height == raster.height() && curve.rect == rect && curve.OriginX == plot.OriginX
        && curve.OriginY == plot.OriginY && rect.left <= 0 && rect.top <= 0 && rect.right >= raster.width()
        && rect.bottom >= raster.height();
}

} // namespace

void DrawPlot(PlotState& plot, float CoeffA, float CoeffB, float CoeffC)
{
    Raster& raster = plot.PlotBitmap;
    raster.brushColor = kBlack;
    raster.fillRect(plot.PlotRect);

    DrawAxes(plot);
    DrawCurve(plot, CoeffA, CoeffB, CoeffC);
}

std::vector<PlotRectangle> UpdatePlot(PlotState& plot, float CoeffA, float CoeffB, float CoeffC)
{
    Raster& raster = plot.PlotBitmap;
    const int width = raster.width();
    if (!HoldsTracedCurve(plot)) {
        DrawPlot(plot, CoeffA, CoeffB, CoeffC);
        if (width == 0 || raster.height() == 0) {
            return {};
        }
        return { PlotRectangle { 0, 0, width, raster.height() } };
    }

    // What DrawPlot does before the curve, short of clearing every pixel: the old curve's pixels
    // go back to black and the axes are drawn again over them.
    raster.brushColor = kBlack;
    RasterPixel* const pixels = raster.data();
    const RasterPixel black = EncodeColor(kBlack);
    for (const std::uint32_t index : plot.Curve.pixels) {
        pixels[index] = black;
    }
    DrawAxes(plot);

    std::vector<PlotRectangle> strips = std::move(plot.Curve.strips);
    DrawCurve(plot, CoeffA, CoeffB, CoeffC);
    for (std::size_t i = 0; i < strips.size() && i < plot.Curve.strips.size(); ++i) {
        if (!IsEmpty(plot.Curve.strips[i])) {
            Cover(strips[i], plot.Curve.strips[i]);
        }
    }
    std::erase_if(strips, IsEmpty);
    return strips;
}

} // namespace quadrivia
