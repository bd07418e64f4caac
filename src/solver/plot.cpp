#include "solver/plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace quadrivia
{

std::int64_t RoundToEven(Extended value)
{
    return RoundToInt64(value);
}

float FirstAbscissa(std::int32_t OriginX)
{
    return static_cast<float>(-static_cast<Extended>(OriginX) / kPixelsPerUnit - 1);
}

void SetUpPlotRaster(PlotState& plot, int clientWidth, int clientHeight)
{
    plot.PlotRect = PlotRectangle { 0, 0, clientWidth / 2, clientHeight };
    plot.PlotBitmap.resize(clientWidth / 2, clientHeight);
    plot.Curve.valid = false; // the new raster is black, without axes
    plot.PlotBitmap.brushColor = PlotColour::Black;
    plot.PlotBitmap.penColor = PlotColour::White;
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

// Rows are grouped in bands, and within a band the columns the curve touches are kept as a few
// spans, so that a step's repaint follows the two curves closely in few rectangles. Each band
// gives a rectangle or two per arm of each curve, and a paint that has to go through the paint
// engine takes a region of more than kMostPaintRectangles as its bounding box: so there are at
// most half that many bands, none lower than 32 rows.
int BandHeight(int height)
{
    constexpr int kMostBands = kMostPaintRectangles / 2;
    constexpr int kLeastBandHeight = 32;
    return std::max(kLeastBandHeight, (height + kMostBands - 1) / kMostBands);
}

// Adds columns [left, right) to the band's spans, joining every span they overlap or touch.
void AddSpan(PlotBand& band, int left, int right)
{
    int kept = 0;
    for (int i = 0; i < band.count; ++i) {
        const PlotSpan span = band.spans[i];
        if (span.left <= right && left <= span.right) {
            left = std::min(left, span.left);
            right = std::max(right, span.right);
        } else {
            band.spans[kept++] = span;
        }
    }
    band.count = kept;
    if (band.count == PlotBand::kMostSpans) {
        // No room for another: the new columns join the nearest span, and the gap between them
        // is covered too. Nothing lies in that gap, or it would be nearer.
        int nearest = 0;
        int nearestGap = std::numeric_limits<int>::max();
        for (int i = 0; i < band.count; ++i) {
            const int gap
                = band.spans[i].left >= right ? band.spans[i].left - right : left - band.spans[i].right;
            if (gap < nearestGap) {
                nearestGap = gap;
                nearest = i;
            }
        }
        left = std::min(left, band.spans[nearest].left);
        right = std::max(right, band.spans[nearest].right);
        std::copy(band.spans + nearest + 1, band.spans + band.count, band.spans + nearest);
        --band.count;
    }
    int at = band.count;
    while (at > 0 && band.spans[at - 1].left > left) {
        band.spans[at] = band.spans[at - 1];
        --at;
    }
    band.spans[at] = PlotSpan { left, right };
    ++band.count;
}

// Adds to the bands the part of the raster a line from (x0, y0) to (x1, y1) may set: a line
// never leaves the box of its two ends.
void CoverLine(CurveTrace& curve, int width, int height, std::int64_t x0, std::int64_t y0, std::int64_t x1,
    std::int64_t y1)
{
    const std::int64_t left = std::max<std::int64_t>(std::min(x0, x1), 0);
    const std::int64_t right = std::min<std::int64_t>(std::max(x0, x1) + 1, width);
    const std::int64_t top = std::max<std::int64_t>(std::min(y0, y1), 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(y0, y1) + 1, height);
    if (left >= right || top >= bottom) {
        return;
    }
    for (auto band = static_cast<std::size_t>(top / curve.bandHeight);
         static_cast<std::int64_t>(band) * curve.bandHeight < bottom; ++band) {
        AddSpan(curve.bands[band], static_cast<int>(left), static_cast<int>(right));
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

    const int width = raster.width();
    const int height = raster.height();
    curve.bandHeight = BandHeight(height);
    curve.bands.assign(
        static_cast<std::size_t>((height + curve.bandHeight - 1) / curve.bandHeight), PlotBand {});
    // The abscissas and their columns are the origin's alone.
    SampleGrid& grid = plot.Samples;
    if (!grid.valid || grid.OriginX != OriginX) {
        grid.x.clear();
        grid.column.clear();
        ForEachPlotSample(OriginX, OriginY, 0.0f, 0.0f, 0.0f, [&](const PlotSample& s) {
            grid.x.push_back(s.x);
            grid.column.push_back(s.column);
        });
        grid.OriginX = OriginX;
        grid.valid = true;
    }
    // Every height first, in a loop of extended-precision arithmetic alone: a call among it
    // would have it save and restore the FPU's registers at every sample.
    const std::size_t count = grid.x.size();
    grid.heights.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        grid.heights[i] = SampleHeight(CoeffA, CoeffB, CoeffC, grid.x[i]);
    }
    // Each segment takes the colour of the sample at its end; a sample too far off the raster
    // is not joined, and the next one that is drawn joins the last point that was.
    for (std::size_t i = 0; i < count; ++i) {
        const std::int64_t yp = grid.heights[i];
        const std::int64_t row = OriginY - yp;
        const std::int64_t column = grid.column[i];
        raster.penColor = yp > 0 ? PlotColour::Aqua : PlotColour::Yellow;
        if (RowDrawn(row)) {
            CoverLine(curve, width, height, raster.penX(), raster.penY(), column, row);
            raster.lineTo(column, row);
        }
    }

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
    raster.penColor = PlotColour::White;
    raster.moveTo(0, plot.OriginY);
    raster.lineTo(plot.PlotRect.right, plot.OriginY);
    raster.moveTo(plot.OriginX, 0);
    raster.lineTo(plot.OriginX, plot.PlotRect.bottom);
}

// The axes' pixels within the bands' spans, white again: where a curve covered by those bands
// may have drawn over the axes. Elsewhere the axes were never touched.
void RedrawAxesUnder(PlotState& plot, const std::vector<PlotBand>& bands, int bandHeight)
{
    Raster& raster = plot.PlotBitmap;
    RasterPixel* const pixels = raster.data();
    const auto width = static_cast<std::size_t>(raster.width());
    const int height = raster.height();
    const RasterPixel white = PixelOf(PlotColour::White);
    const std::int32_t OriginX = plot.OriginX;
    const std::int32_t OriginY = plot.OriginY;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const int top = static_cast<int>(i) * bandHeight;
        const int bottom = std::min(top + bandHeight, height);
        const PlotBand& band = bands[i];
        for (int k = 0; k < band.count; ++k) {
            const PlotSpan& span = band.spans[k];
            if (OriginY >= top && OriginY < bottom) {
                std::fill_n(pixels + static_cast<std::size_t>(OriginY) * width + span.left,
                    span.right - span.left, white);
            }
            if (OriginX >= span.left && OriginX < span.right) {
                for (int row = top; row < bottom; ++row) {
                    pixels[static_cast<std::size_t>(row) * width + static_cast<std::size_t>(OriginX)] = white;
                }
            }
        }
    }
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
    raster.brushColor = PlotColour::Black;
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
    // go back to black, and the axes to white where the old curve may have covered them.
    raster.brushColor = PlotColour::Black;
    RasterPixel* const pixels = raster.data();
    const RasterPixel black = PixelOf(PlotColour::Black);
    for (const std::uint32_t index : plot.Curve.pixels) {
        pixels[index] = black;
    }
    std::vector<PlotBand> bands = std::move(plot.Curve.bands);
    const int bandHeight = plot.Curve.bandHeight;
    RedrawAxesUnder(plot, bands, bandHeight);

    DrawCurve(plot, CoeffA, CoeffB, CoeffC);
    std::vector<PlotRectangle> changed;
    const int height = raster.height();
    for (std::size_t i = 0; i < bands.size() && i < plot.Curve.bands.size(); ++i) {
        PlotBand& band = bands[i];
        const PlotBand& added = plot.Curve.bands[i];
        for (int k = 0; k < added.count; ++k) {
            AddSpan(band, added.spans[k].left, added.spans[k].right);
        }
        const int top = static_cast<int>(i) * bandHeight;
        const int bottom = std::min(top + bandHeight, height);
        for (int k = 0; k < band.count; ++k) {
            changed.push_back(PlotRectangle { band.spans[k].left, top, band.spans[k].right, bottom });
        }
    }
    return changed;
}

} // namespace quadrivia
