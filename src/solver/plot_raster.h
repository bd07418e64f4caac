#pragma once
// The plot's own 32-bit raster with a pen, in the manner of a drawing canvas: fill a rectangle,
// move the pen, draw a line to a point. Lines leave their end pixel unset, so a polyline never
// paints a shared vertex twice, and every line is clipped to the raster before it is walked:
// the cost of a line is the number of its visible pixels, however far off the raster its ends
// lie.
#include <cstdint>
#include <vector>

namespace quadrivia
{

// Pixels are 0xFFRRGGBB, the layout a QImage of format RGB32 reads without conversion.
inline constexpr std::uint32_t kBlack = 0xFF000000u;
inline constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
inline constexpr std::uint32_t kAqua = 0xFF00FFFFu;
inline constexpr std::uint32_t kYellow = 0xFFFFFF00u;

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
    std::uint32_t* data() { return m_pixels.data(); }
    const std::uint32_t* data() const { return m_pixels.data(); }
    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

    // The pixel at (x, y); outside the raster 0, which no drawing ever produces.
    std::uint32_t pixel(int x, int y) const;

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
    std::vector<std::uint32_t> m_pixels;
    std::int64_t m_penX = 0;
    std::int64_t m_penY = 0;
    std::vector<std::uint32_t>* m_trace = nullptr;
};

} // namespace quadrivia
