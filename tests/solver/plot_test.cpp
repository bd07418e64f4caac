// The plot's rasteriser: lines and fills on the raster, the palette, the sampling of the curve,
// and whole plots against an independent walk of every segment.
#include "solver/plot.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quadrivia
{
namespace
{

// ---- The line routine -------------------------------------------------------------------

struct Line {
    std::int64_t x0, y0, x1, y1;
};

// Every pixel of a line, unclipped, straight from the definition the raster walks by: along
// the major axis one pixel per step, the end pixel left out, the minor coordinate the nearest
// to the ideal line.
std::vector<std::pair<std::int64_t, std::int64_t>> LinePixels(const Line& l)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    const std::int64_t dx = l.x1 - l.x0, dy = l.y1 - l.y0;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    if (adx >= ady) {
        for (std::int64_t i = 0; i < adx; ++i) {
            out.emplace_back(l.x0 + sx * i, l.y0 + sy * ((2 * i * ady + adx) / (2 * adx)));
        }
    } else {
        for (std::int64_t i = 0; i < ady; ++i) {
            out.emplace_back(l.x0 + sx * ((2 * i * adx + ady) / (2 * ady)), l.y0 + sy * i);
        }
    }
    return out;
}

// What the raster must hold after `lines` drawn as one polyline in `color`: each line's
// pixels that fall on the raster, with no clipping trick involved.
std::vector<std::uint32_t> Reference(int w, int h, const std::vector<Line>& lines, std::uint32_t color)
{
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, kBlack);
    for (const Line& l : lines) {
        for (auto [x, y] : LinePixels(l)) {
            if (x >= 0 && y >= 0 && x < w && y < h) {
                px[static_cast<std::size_t>(y) * w + x] = color;
            }
        }
    }
    return px;
}

struct LineCase {
    const char* name;
    Line line;
};

const LineCase kLineCases[] = {
    { "Horizontal", { 2, 5, 30, 5 } },
    { "HorizontalLeftwards", { 30, 5, 2, 5 } },
    { "Vertical", { 7, 1, 7, 25 } },
    { "VerticalUpwards", { 7, 25, 7, 1 } },
    { "Diagonal", { 0, 0, 20, 20 } },
    { "ShallowDown", { 1, 3, 38, 9 } },
    { "ShallowUp", { 38, 9, 1, 3 } },
    { "SteepDown", { 3, 1, 9, 29 } },
    { "SteepUpLeft", { 9, 29, 3, 1 } },
    { "StartsFarAbove", { 12, -287580, 17, 14 } },
    { "EndsFarBelow", { 12, 14, 19, 29999 } },
    { "CrossesFromLeftOffRaster", { -20, 40, 50, -10 } },
    { "PassesOutsideEntirely", { -50, -3, 100, -1 } },
    { "CornerToCornerBeyond", { -13, -7, 61, 47 } },
    { "ShallowAcrossAndBeyond", { -1000, 3, 1000, 17 } },
    { "TiesOnEveryOtherPixel", { 0, 0, 4, 2 } },
    { "SinglePixel", { 5, 5, 6, 5 } },
};

class RasterLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(RasterLine, SetsExactlyTheUnclippedPixelsThatLieOnTheRaster)
{
    const Line l = GetParam().line;
    Raster r;
    r.resize(40, 30);
    r.penColor = PlotColour::Aqua;
    r.moveTo(l.x0, l.y0);
    r.lineTo(l.x1, l.y1);
    EXPECT_EQ(r.pixels(), Reference(40, 30, { l }, kAqua));
    EXPECT_EQ(r.penX(), l.x1);
    EXPECT_EQ(r.penY(), l.y1);
}

TEST_P(RasterLine, LeavesTheEndPixelUnset)
{
    const Line l = GetParam().line;
    Raster r;
    r.resize(40, 30);
    r.penColor = PlotColour::Yellow;
    r.moveTo(l.x0, l.y0);
    r.lineTo(l.x1, l.y1);
    if (l.x1 >= 0 && l.y1 >= 0 && l.x1 < 40 && l.y1 < 30) {
        EXPECT_EQ(r.pixel(static_cast<int>(l.x1), static_cast<int>(l.y1)), kBlack);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, RasterLine, ::testing::ValuesIn(kLineCases),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(RasterLine, ZeroLengthLineSetsNothingButMovesNothingEither)
{
    Raster r;
    r.resize(10, 10);
    r.moveTo(4, 4);
    r.lineTo(4, 4);
    EXPECT_EQ(r.pixels(), std::vector<std::uint32_t>(100, kBlack));
}

// A pixel is a palette index: each reads back as its palette colour, a byte past the palette as
// black. Decoding runs of every length gives each pixel's colour and writes nothing past the
// run, whether the run ends on a group of sixteen or not.
TEST(RasterColors, PaletteIndicesDecodeExactlyInRunsOfEveryLength)
{
    const struct {
        PlotColour colour;
        std::uint32_t expected;
    } palette[] = {
        { PlotColour::Black, 0xFF000000u },
        { PlotColour::White, 0xFFFFFFFFu },
        { PlotColour::Aqua, 0xFF00FFFFu },
        { PlotColour::Yellow, 0xFFFFFF00u },
    };
    for (const auto& entry : palette) {
        EXPECT_EQ(PixelColour(PixelOf(entry.colour)), entry.expected);
        Raster r;
        r.resize(2, 1);
        r.brushColor = entry.colour;
        r.fillRect({ 1, 0, 2, 1 });
        EXPECT_EQ(r.pixel(1, 0), entry.expected);
    }
    EXPECT_EQ(PixelColour(static_cast<RasterPixel>(kPlotPalette.size())), kBlack);
    EXPECT_EQ(PixelColour(0xFF), kBlack);

    std::vector<RasterPixel> pixels(100);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Every index of the palette and a few bytes past it, in no regular order.
        pixels[i] = static_cast<RasterPixel>((i * 5 + i / 7) % (kPlotPalette.size() + 3));
    }
    pixels[42] = 0xFF;
    for (const std::size_t count : { 0, 1, 15, 16, 17, 31, 32, 33, 61, 99 }) {
        for (const std::size_t start : { 0, 1 }) {
            std::vector<std::uint32_t> colors(count + 1, 0x12345678u);
            DecodePixels(pixels.data() + start, colors.data(), count);
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(colors[i], PixelColour(pixels[start + i]))
                    << count << " from " << start << " at " << i;
            }
            EXPECT_EQ(colors[count], 0x12345678u) << count;
        }
    }
}

TEST(RasterFill, FillsOnlyThePartOfTheRectangleOnTheRaster)
{
    Raster r;
    r.resize(6, 4);
    r.brushColor = PlotColour::White;
    r.fillRect({ 4, -3, 99, 2 });
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(r.pixel(x, y), (x >= 4 && y < 2) ? kWhite : kBlack) << x << "," << y;
        }
    }
}

// ---- Set-up and sampling ----------------------------------------------------------------

TEST(SetUpPlot, HalfTheClientWidthFullHeightOriginAtAQuarterAndAHalf)
{
    PlotState plot;
    SetUpPlotRaster(plot, 1025, 721);
    SetUpPlotOrigin(plot, 1025, 701);
    EXPECT_EQ(plot.PlotRect, (PlotRectangle { 0, 0, 512, 721 }));
    EXPECT_EQ(plot.PlotBitmap.width(), 512);
    EXPECT_EQ(plot.PlotBitmap.height(), 721);
    EXPECT_EQ(plot.OriginX, 256);
    EXPECT_EQ(plot.OriginY, 350);
}

struct SampleCountCase {
    std::int32_t OriginX;
    int count;
    float lastX;
    std::int64_t lastColumn;
};

class PlotSampling : public ::testing::TestWithParam<SampleCountCase>
{
};

TEST_P(PlotSampling, SingleStepsDecideWhetherTheLastStepFitsUnderTheBound)
{
    const SampleCountCase c = GetParam();
    int count = 0;
    PlotSample first, last;
    ForEachPlotSample(c.OriginX, 300, 1.0f, -2.0f, -3.0f, [&](const PlotSample& s) {
        if (count++ == 0) {
            first = s;
        }
        last = s;
    });
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(first.column, -20);
    EXPECT_NEAR(last.x, c.lastX, 1e-5);
    EXPECT_EQ(last.column, c.lastColumn);
}

INSTANTIATE_TEST_SUITE_P(Widths, PlotSampling,
    ::testing::Values(
        SampleCountCase { 256, 266, 12.70003f, 510 }, SampleCountCase { 960, 971, 47.99967f, 1920 }),
    [](const ::testing::TestParamInfo<SampleCountCase>& info) {
        return "OriginX" + std::to_string(info.param.OriginX);
    });

TEST(PlotSampling, RowsThirtyThousandOrMoreFromTheTopAreNotDrawn)
{
    std::vector<PlotSample> samples;
    ForEachPlotSample(960, 540, 6.0f, 0.0f, 0.0f, [&](const PlotSample& s) { samples.push_back(s); });
    ASSERT_FALSE(samples.empty());
    for (const PlotSample& s : samples) {
        EXPECT_EQ(s.drawn, s.row > -30000 && s.row < 30000) << s.x;
    }
    EXPECT_FALSE(samples.front().drawn);
    EXPECT_TRUE(samples[samples.size() / 2].drawn);
}

// ---- The drawing ------------------------------------------------------------------------

PlotState Drawn(int cw, int ch, float a, float b, float c)
{
    PlotState plot;
    SetUpPlot(plot, cw, ch);
    DrawPlot(plot, a, b, c);
    return plot;
}

bool IsCurve(std::uint32_t p)
{
    return p == kAqua || p == kYellow;
}

TEST(DrawPlot, StartValuesVertexOneRightAndFourDown)
{
    const PlotState plot = Drawn(1024, 700, 1.0f, -2.0f, -3.0f);
    // The vertex starts the segment towards the next sample, so it takes that one's colour.
    EXPECT_EQ(plot.PlotBitmap.pixel(plot.OriginX + 20, plot.OriginY + 80), kYellow);
    for (int row = 0; row < plot.OriginY + 80; ++row) {
        if (row != plot.OriginY) {
            EXPECT_FALSE(IsCurve(plot.PlotBitmap.pixel(plot.OriginX + 20, row))) << row;
        }
    }
    for (int row = plot.OriginY + 81; row < plot.PlotBitmap.height(); ++row) {
        EXPECT_EQ(plot.PlotBitmap.pixel(plot.OriginX + 20, row), kBlack) << row;
    }
}

TEST(DrawPlot, YellowBetweenTheRootsAquaOutside)
{
    const PlotState plot = Drawn(1024, 700, 1.0f, -2.0f, -3.0f);
    const Raster& r = plot.PlotBitmap;
    int yellowColumns = 0, aquaColumns = 0;
    for (int col = 0; col < r.width(); ++col) {
        const bool between = col > plot.OriginX - 20 + 2 && col < plot.OriginX + 60 - 2;
        const bool outside = col < plot.OriginX - 20 - 2 || col > plot.OriginX + 60 + 2;
        for (int row = 0; row < r.height(); ++row) {
            const std::uint32_t p = r.pixel(col, row);
            if (between && IsCurve(p)) {
                EXPECT_EQ(p, kYellow) << col << "," << row;
                ++yellowColumns;
            } else if (outside && IsCurve(p)) {
                EXPECT_EQ(p, kAqua) << col << "," << row;
                ++aquaColumns;
            }
        }
    }
    EXPECT_GT(yellowColumns, 70);
    EXPECT_GT(aquaColumns, 100);
}

TEST(DrawPlot, AxesAreWhiteAndCrossAtTheOrigin)
{
    const PlotState plot = Drawn(1024, 700, 0.0f, 0.0f, 3.0f);
    const Raster& r = plot.PlotBitmap;
    for (int col = 0; col < r.width(); ++col) {
        EXPECT_EQ(r.pixel(col, plot.OriginY), kWhite) << col;
    }
    for (int row = 0; row < r.height(); ++row) {
        if (row != plot.OriginY - 60) {
            EXPECT_EQ(r.pixel(plot.OriginX, row), kWhite) << row;
        }
    }
}

struct FlatCase {
    const char* name;
    float c;
    int rowOffset; // from OriginY
    std::uint32_t color;
};

class FlatLine : public ::testing::TestWithParam<FlatCase>
{
};

TEST_P(FlatLine, RunsAcrossTheRasterAtItsHeightAndNowhereElse)
{
    const FlatCase fc = GetParam();
    const PlotState plot = Drawn(1024, 700, 0.0f, 0.0f, fc.c);
    const Raster& r = plot.PlotBitmap;
    const int lineRow = plot.OriginY + fc.rowOffset;
    // The last sample lies at column 510; the line stops short of it.
    for (int col = 0; col < r.width(); ++col) {
        EXPECT_EQ(r.pixel(col, lineRow), col < 510 ? fc.color : (fc.rowOffset == 0 ? kWhite : kBlack)) << col;
    }
    for (int row = 0; row < r.height(); ++row) {
        for (int col = 0; col < r.width(); ++col) {
            if (row != lineRow) {
                ASSERT_FALSE(IsCurve(r.pixel(col, row))) << col << "," << row;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Constants, FlatLine,
    ::testing::Values(FlatCase { "ZeroIsYellowOnTheAxis", 0.0f, 0, kYellow },
        FlatCase { "PlusThreeIsAquaSixtyAbove", 3.0f, -60, kAqua },
        FlatCase { "MinusThreeIsYellowSixtyBelow", -3.0f, 60, kYellow },
        FlatCase { "TinyPositiveRoundsToZeroAndIsYellow", 0.01f, 0, kYellow }),
    [](const ::testing::TestParamInfo<FlatCase>& info) { return std::string(info.param.name); });

// The whole drawing against a plain walk of every segment's every pixel: clipping must
// never change what is visible, however steep the curve.
struct WholePlotCase {
    const char* name;
    int cw, ch;
    float a, b, c;
};

class WholePlot : public ::testing::TestWithParam<WholePlotCase>
{
};

TEST_P(WholePlot, MatchesAnUnclippedWalkOfEverySegment)
{
    const WholePlotCase wc = GetParam();
    const PlotState plot = Drawn(wc.cw, wc.ch, wc.a, wc.b, wc.c);
    const int w = plot.PlotBitmap.width(), h = plot.PlotBitmap.height();

    std::vector<std::uint32_t> expected(static_cast<std::size_t>(w) * h, kBlack);
    auto draw = [&](const Line& l, std::uint32_t color) {
        for (auto [x, y] : LinePixels(l)) {
            if (x >= 0 && y >= 0 && x < w && y < h) {
                expected[static_cast<std::size_t>(y) * w + x] = color;
            }
        }
    };
    draw({ 0, plot.OriginY, w, plot.OriginY }, kWhite);
    draw({ plot.OriginX, 0, plot.OriginX, h }, kWhite);
    const float x0 = FirstAbscissa(plot.OriginX);
    std::int64_t penX = RoundToEven(20.0L * x0) + plot.OriginX;
    std::int64_t penY = plot.OriginY - RoundToEven(20.0L * Trinomial(wc.a, wc.b, wc.c, x0));
    ForEachPlotSample(plot.OriginX, plot.OriginY, wc.a, wc.b, wc.c, [&](const PlotSample& s) {
        if (s.drawn) {
            draw({ penX, penY, s.column, s.row }, s.yp > 0 ? kAqua : kYellow);
            penX = s.column;
            penY = s.row;
        }
    });
    EXPECT_EQ(plot.PlotBitmap.pixels(), expected);
}

INSTANTIATE_TEST_SUITE_P(Coefficients, WholePlot,
    ::testing::Values(WholePlotCase { "StartValues", 1024, 700, 1.0f, -2.0f, -3.0f },
        WholePlotCase { "SteepOnAWideScreen", 3840, 2160, 6.0f, -2.0f, -3.0f },
        WholePlotCase { "SteepDownwards", 1920, 1080, -6.0f, 6.0f, 6.0f },
        WholePlotCase { "ShallowWithAFarVertex", 1024, 700, 0.01f, 6.0f, -6.0f },
        WholePlotCase { "Linear", 800, 600, 0.0f, -6.0f, 1.5f },
        WholePlotCase { "TinyRaster", 6, 4, 1.0f, -2.0f, -3.0f }),
    [](const ::testing::TestParamInfo<WholePlotCase>& info) { return std::string(info.param.name); });

TEST(DrawPlot, EveryDrawingStartsFromBlack)
{
    PlotState plot;
    SetUpPlot(plot, 1024, 700);
    DrawPlot(plot, 6.0f, 6.0f, 6.0f);
    DrawPlot(plot, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(plot.PlotBitmap.pixels(), Drawn(1024, 700, 0.0f, 0.0f, 0.0f).PlotBitmap.pixels());
}

TEST(DrawPlot, AnUnsetPlotDrawsNothingAndDoesNotCrash)
{
    PlotState plot;
    DrawPlot(plot, 1.0f, -2.0f, -3.0f);
    EXPECT_EQ(plot.PlotBitmap.width(), 0);
}

// ---- Redrawing only what changed -----------------------------------------------------------

// A walk of coefficients that a pupil's spinner steps could take and some they could not: small
// steps, the curve leaving the raster and coming back, a line, a flat curve on an axis, a steep
// one crossing the vertical axis, and the same coefficients twice.
struct Coefficients {
    float a, b, c;
};
const Coefficients kWalk[] = { { 1.0f, -2.0f, -3.0f }, { 1.01f, -2.0f, -3.0f }, { 1.01f, -1.99f, -3.0f },
    { 1.01f, -1.99f, -3.0f }, { 6.0f, -6.0f, -6.0f }, { -6.0f, 6.0f, 6.0f }, { 0.0f, 0.0f, 60.0f },
    { 0.0f, 0.0f, 0.0f }, { 0.0f, -6.0f, 1.5f }, { 0.01f, 6.0f, -6.0f }, { -0.5f, 0.0f, 5.0f } };

bool Covered(const std::vector<PlotRectangle>& rects, int x, int y)
{
    return std::any_of(rects.begin(), rects.end(),
        [&](const PlotRectangle& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; });
}

// Rectangles as a region keeps them, which a window takes without joining them one by one:
// sorted by top and then left, one height for one top, no overlap, no two of a band touching.
void ExpectBanded(const std::vector<PlotRectangle>& rects)
{
    for (std::size_t i = 1; i < rects.size(); ++i) {
        const PlotRectangle& p = rects[i - 1];
        const PlotRectangle& r = rects[i];
        if (r.top == p.top) {
            EXPECT_EQ(r.bottom, p.bottom) << "rectangle " << i;
            EXPECT_GT(r.left, p.right) << "rectangle " << i;
        } else {
            EXPECT_GE(r.top, p.bottom) << "rectangle " << i;
        }
    }
}

// Each step must leave the pixels of a fresh whole drawing, and every pixel it changed must lie
// in the rectangles it returned (they are all a window repaints).
TEST(UpdatePlot, EveryStepLeavesTheWholeDrawingsPixelsAndCoversWhatChanged)
{
    for (const auto& [cw, ch] : { std::pair { 1024, 700 }, std::pair { 800, 600 }, std::pair { 6, 4 } }) {
        PlotState plot;
        SetUpPlot(plot, cw, ch);
        const int w = plot.PlotBitmap.width();
        for (const Coefficients& k : kWalk) {
            const std::vector<std::uint32_t> before = plot.PlotBitmap.pixels();
            const std::vector<PlotRectangle> changed = UpdatePlot(plot, k.a, k.b, k.c);
            const PlotState fresh = Drawn(cw, ch, k.a, k.b, k.c);
            const std::vector<std::uint32_t> after = plot.PlotBitmap.pixels();
            ASSERT_EQ(after, fresh.PlotBitmap.pixels())
                << cw << "x" << ch << " at " << k.a << ", " << k.b << ", " << k.c;
            EXPECT_EQ(plot.PlotBitmap.penColor, fresh.PlotBitmap.penColor);
            EXPECT_EQ(plot.PlotBitmap.penX(), fresh.PlotBitmap.penX());
            EXPECT_EQ(plot.PlotBitmap.penY(), fresh.PlotBitmap.penY());
            for (std::size_t i = 0; i < before.size(); ++i) {
                const int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
                if (before[i] != after[i] && !Covered(changed, x, y)) {
                    ADD_FAILURE() << "pixel " << x << ", " << y << " changed outside the rectangles";
                    break;
                }
            }
            for (const PlotRectangle& r : changed) {
                EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= w
                    && r.bottom <= plot.PlotBitmap.height());
            }
            ExpectBanded(changed);
        }
    }
}

// A small step repaints close around the curves: a small part of the raster's area.
TEST(UpdatePlot, ASmallStepChangesLittleOfTheRaster)
{
    PlotState plot;
    SetUpPlot(plot, 1920, 1080);
    UpdatePlot(plot, 1.0f, -2.0f, -3.0f);
    std::int64_t area = 0;
    for (const PlotRectangle& r : UpdatePlot(plot, 1.0f, -1.99f, -3.0f)) {
        area += static_cast<std::int64_t>(r.right - r.left) * (r.bottom - r.top);
    }
    EXPECT_GT(area, 0);
    EXPECT_LT(area, 960 * 1080 / 50);
}

// Whatever the trace cannot vouch for is drawn whole: a first drawing, a new origin, a raster
// of a new size, a rectangle that no longer covers the raster.
TEST(UpdatePlot, DrawsWholeWhenTheRasterMayHoldSomethingElse)
{
    PlotState plot;
    SetUpPlot(plot, 400, 300);
    const std::vector<PlotRectangle> whole { PlotRectangle { 0, 0, 200, 300 } };
    EXPECT_EQ(UpdatePlot(plot, 1.0f, -2.0f, -3.0f), whole);
    EXPECT_NE(UpdatePlot(plot, 1.0f, -2.0f, -2.0f), whole);

    plot.OriginY -= 10;
    EXPECT_EQ(UpdatePlot(plot, 1.0f, -2.0f, -2.0f), whole);
    EXPECT_EQ(plot.PlotBitmap.pixels(), [&] {
        PlotState fresh = plot;
        DrawPlot(fresh, 1.0f, -2.0f, -2.0f);
        return fresh.PlotBitmap.pixels();
    }());

    SetUpPlot(plot, 400, 300);
    EXPECT_EQ(UpdatePlot(plot, 1.0f, -2.0f, -2.0f), whole);
    EXPECT_EQ(plot.PlotBitmap.pixels(), Drawn(400, 300, 1.0f, -2.0f, -2.0f).PlotBitmap.pixels());

    SetUpPlot(plot, 300, 300);
    EXPECT_EQ((UpdatePlot(plot, 1.0f, -2.0f, -2.0f)),
        (std::vector<PlotRectangle> { PlotRectangle { 0, 0, 150, 300 } }));

    // Pixels outside a smaller rectangle keep what the earlier drawing left there, so only a
    // whole drawing gives DrawPlot's result.
    plot.PlotRect.right = 100;
    UpdatePlot(plot, -1.0f, 2.0f, 2.0f);
    PlotState fresh;
    SetUpPlot(fresh, 300, 300);
    DrawPlot(fresh, 1.0f, -2.0f, -2.0f);
    fresh.PlotRect.right = 100;
    DrawPlot(fresh, -1.0f, 2.0f, 2.0f);
    EXPECT_EQ(plot.PlotBitmap.pixels(), fresh.PlotBitmap.pixels());

    PlotState empty;
    EXPECT_TRUE(UpdatePlot(empty, 1.0f, -2.0f, -3.0f).empty());
}

} // namespace
} // namespace quadrivia
