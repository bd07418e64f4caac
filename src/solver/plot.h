#pragma once
// The parabola y = ax² + bx + c with its axes, drawn into the main window's plot raster, which
// covers the left half of the window's client area at 20 pixels per unit. The curve is aqua
// where the trinomial is positive and yellow where it is zero or negative, the colours of the
// "> 0" and "< 0" solution lines.
#include "solver/plot_raster.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace quadrivia
{

#if !defined(__EMSCRIPTEN__) // the web build's extended type comes with its software arithmetic
static_assert(std::numeric_limits<long double>::digits == 64,
    "the plot samples in 80-bit extended precision: long double must be the x87 type");
#endif

inline constexpr int kPixelsPerUnit = 20;
// Samples whose row lies this far or farther from row 0 are not drawn.
inline constexpr std::int64_t kRowLimit = 30000;

// Columns [left, right) of a band of rows.
struct PlotSpan {
    int left = 0;
    int right = 0; // exclusive
};

// A band of rows and the spans of columns within it that hold pixels of a curve: sorted, apart
// from one another, and few (a parabola crosses a band at most twice).
struct PlotBand {
    static constexpr int kMostSpans = 4;
    int count = 0;
    PlotSpan spans[kMostSpans];
};

// What the raster holds of the last drawing's curve: every pixel the curve set, in the order it
// set them, and what that drawing was made on. A redraw for new coefficients then needs to put
// back only these pixels instead of clearing the whole raster.
struct CurveTrace {
    std::vector<std::uint32_t> pixels;
    // The raster's rows in bands of bandHeight, each with spans covering every pixel of the
    // curve in it.
    std::vector<PlotBand> bands;
    int bandHeight = 1;
    const RasterPixel* raster = nullptr;
    int width = 0;
    int height = 0;
    PlotRectangle rect;
    std::int32_t OriginX = 0;
    std::int32_t OriginY = 0;
    bool valid = false;
};

// The abscissas ForEachPlotSample takes for an origin, with their columns: they depend on the
// origin alone, so a drawing need not work them out again. heights is room for a drawing's
// sample heights, kept to spare an allocation at every drawing.
struct SampleGrid {
    std::int32_t OriginX = 0;
    bool valid = false;
    std::vector<float> x;
    std::vector<std::int64_t> column;
    std::vector<std::int64_t> heights;
};

// The plot's state, owned by the main window for its whole life. Set up once at the end of the
// intro and never changed afterwards, not even when the window is resized.
struct PlotState {
    Raster PlotBitmap;
    PlotRectangle PlotRect;
    std::int32_t OriginX = 0; // raster column of x = 0
    std::int32_t OriginY = 0; // raster row of y = 0
    CurveTrace Curve;
    SampleGrid Samples;
};

// The first part of the set-up, from the client area's width and height: the rectangle, the
// raster's size (half the width, the full height) and its colours.
void SetUpPlotRaster(PlotState& plot, int clientWidth, int clientHeight);
// The second part, read after the menus have taken their share of the client area: the origin
// at a quarter of the width and half the height.
void SetUpPlotOrigin(PlotState& plot, int clientWidth, int clientHeight);
// Both parts with one client size, for a window whose menus take no room (the CLI, tests).
void SetUpPlot(PlotState& plot, int clientWidth, int clientHeight);

// Clears the raster and draws the axes and the parabola for the single-precision coefficients.
void DrawPlot(PlotState& plot, float CoeffA, float CoeffB, float CoeffC);

// Leaves exactly the pixels DrawPlot would, but when the raster still holds the last DrawPlot or
// UpdatePlot of this state (same raster, rectangle and origin, and nothing else drawn on it
// since), changes only the pixels the old curve and the new one cover: the old curve's pixels go
// back to the axes' white or the background's black, then the new curve is drawn. Otherwise it
// is a whole DrawPlot. Returns rectangles, within the raster, that cover every pixel that may
// have changed. They come in bands as a region is kept: sorted by top, then by left; those with
// the same top are as high as one another; none overlap, and none touch another of its band.
std::vector<PlotRectangle> UpdatePlot(PlotState& plot, float CoeffA, float CoeffB, float CoeffC);

// Rounding to the nearest integer, ties to even, as every pixel position of the plot is rounded.
std::int64_t RoundToEven(long double value);

// One sample of the curve: its abscissa, its pixel and its colour.
struct PlotSample {
    float x = 0.0f;
    std::int64_t column = 0;
    std::int64_t row = 0;
    std::int64_t yp = 0; // Round(20·y(x)): positive means aqua
    bool drawn = false; // false when the row is kRowLimit or more away from row 0
};

// The abscissa of the first sample, one unit left of the raster's left edge, in single precision.
float FirstAbscissa(std::int32_t OriginX);

// y(x) = ((a·x)·x + b·x) + c in extended precision from single-precision operands.
inline long double Trinomial(float a, float b, float c, float x)
{
    const long double X = x;
    return (static_cast<long double>(a) * X) * X + static_cast<long double>(b) * X
        + static_cast<long double>(c);
}

// Round(20·y(x)), the sample's height in pixels above the horizontal axis.
inline std::int64_t SampleHeight(float a, float b, float c, float x)
{
    return RoundToEven(kPixelsPerUnit * Trinomial(a, b, c, x));
}

// Whether a sample on this row is drawn.
inline bool RowDrawn(std::int64_t row)
{
    return row > -kRowLimit && row < kRowLimit;
}

// The sample of the curve at abscissa x.
inline PlotSample SampleAt(std::int32_t OriginX, std::int32_t OriginY, float a, float b, float c, float x)
{
    PlotSample sample;
    sample.x = x;
    sample.yp = SampleHeight(a, b, c, x);
    sample.row = OriginY - sample.yp;
    sample.column = RoundToEven(kPixelsPerUnit * static_cast<long double>(x)) + OriginX;
    sample.drawn = RowDrawn(sample.row);
    return sample;
}

// Calls visit(const PlotSample&) for every sample the plot takes, in order. x starts at
// FirstAbscissa and grows by 0.1 per sample, each sum formed in extended precision and rounded
// back to single precision, while x ≤ OriginX / 20; that rounding decides whether the last
// step still falls within the bound.
template <typename Visit>
void ForEachPlotSample(std::int32_t OriginX, std::int32_t OriginY, float a, float b, float c, Visit&& visit)
{
    const long double bound = static_cast<long double>(OriginX) / kPixelsPerUnit;
    for (float x = FirstAbscissa(OriginX); static_cast<long double>(x) <= bound;
         x = static_cast<float>(static_cast<long double>(x) + 0.1L)) {
        const PlotSample sample = SampleAt(OriginX, OriginY, a, b, c, x);
        visit(sample);
    }
}

} // namespace quadrivia
