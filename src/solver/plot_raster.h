#pragma once
// The plot's own raster with a pen, in the manner of a drawing canvas: fill a rectangle, move
// the pen, draw a line to a point. Lines leave their end pixel unset, so a polyline never paints
// a shared vertex twice, and every line is clipped to the raster before it is walked: the cost
// of a line is the number of its visible pixels, however far off the raster its ends lie.
//
// A pixel is one byte, the index of its colour in the plot's palette: a quarter of the memory of
// 32-bit pixels, and a screen-sized raster stays resident for the program's whole life. Every
// reader of the raster (the window, the PNG writer, the command-line tool, the worksheet) turns
// indices into colours through the one table below, so a colour of the plot is one edit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quadrivia
{

// The plot's colours: the background, the axes, and the curve where the trinomial is positive
// (aqua) or zero or negative (yellow). The solution lines of "> 0" and "< 0" wear the curve's two.
enum class PlotColour : std::uint8_t { Black, White, Aqua, Yellow };

// Colours are given as 0xFFRRGGBB, the layout of a QImage of format RGB32, in PlotColour's order.
inline constexpr std::array<std::uint32_t, 4> kPlotPalette { 0xFF000000u, 0xFFFFFFFFu, 0xFF00FFFFu,
    0xFFFFFF00u };

constexpr std::uint32_t PaletteColour(PlotColour colour)
{
    return kPlotPalette[static_cast<std::size_t>(colour)];
}

inline constexpr std::uint32_t kBlack = PaletteColour(PlotColour::Black);
inline constexpr std::uint32_t kWhite = PaletteColour(PlotColour::White);
inline constexpr std::uint32_t kAqua = PaletteColour(PlotColour::Aqua);
inline constexpr std::uint32_t kYellow = PaletteColour(PlotColour::Yellow);

// A raster pixel: a PlotColour's index in kPlotPalette.
using RasterPixel = std::uint8_t;

constexpr RasterPixel PixelOf(PlotColour colour)
{
    return static_cast<RasterPixel>(colour);
}

// The colour of a pixel; a byte that is no index of the palette (nothing we draw writes one)
// reads as black.
constexpr std::uint32_t PixelColour(RasterPixel pixel)
{
    return pixel < kPlotPalette.size() ? kPlotPalette[pixel] : kBlack;
}

// `count` raster pixels as 0xFFRRGGBB colours.
void DecodePixels(const RasterPixel* pixels, std::uint32_t* colors, std::size_t count);
// The same for `rows` runs of `count` pixels, one run every `pixelStride` pixels, into rows of
// colours `colorStride` bytes apart: a rectangle of the raster into one of a picture.
void DecodeRows(const RasterPixel* pixels, std::size_t pixelStride, std::uint32_t* colors,
    std::size_t colorStride, std::size_t count, std::size_t rows);

// A repaint of more rectangles than this is copied as their bounding box: through a clip of many
// rectangles the copy goes pixel span by pixel span. UpdatePlot bands its rows so that the
// rectangles it reports stay within this.
inline constexpr int kMostPaintRectangles = 64;

struct PlotRectangle {
    int left = 0;
    int top = 0;
    int right = 0; // exclusive
    int bottom = 0; // exclusive
    friend bool operator==(const PlotRectangle&, const PlotRectangle&) = default;
};

class Raster
{
public:
    Raster() = default;

    // New size; every pixel black. A raster of no size is valid and draws nothing.
    void resize(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // The pixels row by row, `width()` bytes a row with no gap between rows.
    RasterPixel* data() { return m_pixels.data(); }
    const RasterPixel* data() const { return m_pixels.data(); }
    // Every pixel as a colour, row by row.
    std::vector<std::uint32_t> pixels() const;
    // Row y as colours, into `colors` (width() of them).
    void rowColors(int y, std::uint32_t* colors) const;

    // The colour at (x, y); outside the raster 0, which no drawing ever produces.
    std::uint32_t pixel(int x, int y) const;

    // The colours of fillRect and lineTo.
    PlotColour brushColor = PlotColour::Black;
    PlotColour penColor = PlotColour::White;

    // Fills the part of `rect` that lies on the raster with the brush colour.
    void fillRect(const PlotRectangle& rect);

    void moveTo(std::int64_t x, std::int64_t y);
    // Sets the pixels of the line from the pen position to (x, y) in the pen colour, except the
    // pixel at (x, y); the pen then stands at (x, y).
    void lineTo(std::int64_t x, std::int64_t y);

    std::int64_t penX() const { return m_penX; }
    std::int64_t penY() const { return m_penY; }

    // While a trace is set, lineTo appends the index (y · width + x) of every pixel it sets, in
    // the order it sets them; nullptr stops the tracing.
    void setTrace(std::vector<std::uint32_t>* trace) { m_trace = trace; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<RasterPixel> m_pixels;
    std::int64_t m_penX = 0;
    std::int64_t m_penY = 0;
    std::vector<std::uint32_t>* m_trace = nullptr;
};

} // namespace quadrivia
