#pragma once
// The plot's own raster with a pen, in the manner of a drawing canvas: fill a rectangle, move
// the pen, draw a line to a point. Lines leave their end pixel unset, so a polyline never paints
// a shared vertex twice, and every line is clipped to the raster before it is walked: the cost
// of a line is the number of its visible pixels, however far off the raster its ends lie.
//
// The plot needs only pure colours (each of red, green and blue fully on or off: black, white,
// aqua, yellow), so a pixel is one byte holding three bits, a quarter of the memory of 32-bit
// pixels; a screen-sized raster stays resident for the program's whole life.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quadrivia
{

// Colours are given as 0xFFRRGGBB, the layout of a QImage of format RGB32.
inline constexpr std::uint32_t kBlack = 0xFF000000u;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr std::uint32_t kAqua = 0xFF00FFFFu;
inline constexpr std::uint32_t kYellow = 0xFFFFFF00u;

// A raster pixel: bit 2 red, bit 1 green, bit 0 blue.
using RasterPixel = std::uint8_t;
inline constexpr int kRasterColours = 8;

// The pure colour nearest to `color`: each channel on when it is at least half lit.
constexpr RasterPixel EncodeColor(std::uint32_t color)
{
    return static_cast<RasterPixel>(((color >> 21) & 4u) | ((color >> 14) & 2u) | ((color >> 7) & 1u));
}

constexpr std::uint32_t DecodeColor(RasterPixel pixel)
{
    const std::uint32_t bits = ((pixel & 4u) << 14) | ((pixel & 2u) << 7) | (pixel & 1u);
    return 0xFF000000u | ((bits << 8) - bits);
}

// `count` raster pixels as 0xFFRRGGBB colours.
void DecodePixels(const RasterPixel* pixels, std::uint32_t* colors, std::size_t count);
// The same for `rows` runs of `count` pixels, one run every `pixelStride` pixels, into rows of
// colours `colorStride` bytes apart: a rectangle of the raster into one of a picture.
void DecodeRows(const RasterPixel* pixels, std::size_t pixelStride, std::uint32_t* colors,
    std::size_t colorStride, std::size_t count, std::size_t rows);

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

    // Pure colours; any other is drawn as the nearest pure one.
    std::uint32_t brushColor = kBlack;
    std::uint32_t penColor = kWhite;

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
