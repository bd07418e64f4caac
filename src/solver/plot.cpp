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
    ForEachPlotSample(OriginX, OriginY, CoeffA, CoeffB, CoeffC, [&raster](const PlotSample& s) {
        raster.penColor = s.yp > 0 ? kAqua : kYellow;
        if (s.drawn) {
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

// Columns are grouped in strips this wide; each strip that changed gives one rectangle, from its
// highest changed row to its lowest, so a step's repaint stays near the two curves.
constexpr int kStripWidth = 64;

// A raster index split into column and row without a hardware division per pixel: the quotient
// from a multiplication by the reciprocal is off by at most one and is put right.
class IndexSplitter
{
public:
    explicit IndexSplitter(int width)
        : m_width(static_cast<std::uint64_t>(width))
        , m_inverse(1.0 / width)
    {
    }
    void split(std::uint32_t index, int& x, int& y) const
    {
        std::uint64_t row = static_cast<std::uint64_t>(index * m_inverse);
        if (row * m_width > index) {
            --row;
        } else if (index - row * m_width >= m_width) {
            ++row;
        }
        y = static_cast<int>(row);
        x = static_cast<int>(index - row * m_width);
    }

private:
    std::uint64_t m_width;
    double m_inverse;
};

void CoverPixels(const std::vector<std::uint32_t>& pixels, int width, std::vector<PlotRectangle>& strips)
{
    const IndexSplitter splitter(width);
    for (const std::uint32_t index : pixels) {
        int x, y;
        splitter.split(index, x, y);
        PlotRectangle& strip = strips[static_cast<std::size_t>(x / kStripWidth)];
        if (strip.right <= strip.left) {
            strip = PlotRectangle { x, y, x + 1, y + 1 };
        } else {
            strip.left = std::min(strip.left, x);
            strip.top = std::min(strip.top, y);
            strip.right = std::max(strip.right, x + 1);
            strip.bottom = std::max(strip.bottom, y + 1);
        }
    }
}

} // namespace

void DrawPlot(PlotState& plot, float CoeffA, float CoeffB, float CoeffC)
{
    Raster& raster = plot.PlotBitmap;
    const PlotRectangle& rect = plot.PlotRect;
    const std::int32_t OriginX = plot.OriginX;
    const std::int32_t OriginY = plot.OriginY;

    raster.brushColor = kBlack;
    raster.fillRect(rect);

    raster.penColor = kWhite;
    raster.moveTo(0, OriginY);
    raster.lineTo(rect.right, OriginY);
    raster.moveTo(OriginX, 0);
    raster.lineTo(OriginX, rect.bottom);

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
    std::vector<std::uint32_t> old = std::move(plot.Curve.pixels);
    std::uint32_t* const pixels = raster.data();
    for (const std::uint32_t index : old) {
        pixels[index] = kBlack;
    }
    raster.penColor = kWhite;
    raster.moveTo(0, plot.OriginY);
    raster.lineTo(plot.PlotRect.right, plot.OriginY);
    raster.moveTo(plot.OriginX, 0);
    raster.lineTo(plot.OriginX, plot.PlotRect.bottom);

    plot.Curve.pixels = std::move(old); // its storage is reused for the new trace
    std::vector<PlotRectangle> strips(static_cast<std::size_t>((width + kStripWidth - 1) / kStripWidth));
    CoverPixels(plot.Curve.pixels, width, strips);
    DrawCurve(plot, CoeffA, CoeffB, CoeffC);
    CoverPixels(plot.Curve.pixels, width, strips);

    std::erase_if(strips, [](const PlotRectangle& strip) { return strip.right <= strip.left; });
    return strips;
}

} // namespace quadrivia
