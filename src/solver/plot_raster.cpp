#include "solver/plot_raster.h"

#include <algorithm>
#include <array>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quadrivia
{

namespace
{

// Integer division rounding down, for numerators of either sign and a positive divisor.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d;
    if ((n % d != 0) && (n < 0)) {
        --q;
    }
    return q;
}

// A line with `steps` pixels along its major axis (the end pixel excluded). Pixel i lies at
// major = major0 + majorSign·i and minor = minor0 + minorSign·t(i), with
// t(i) = floor((2·i·minorLength + majorLength) / (2·majorLength)), the nearest minor
// position to the ideal line, ties rounding away from the start. t is non-decreasing, so the
// pixels on the raster form one run of i, found by arithmetic before anything is walked.
struct Walk {
    std::int64_t major0, minor0;
    int majorSign, minorSign;
    std::int64_t majorLength, minorLength; // majorLength ≥ minorLength ≥ 0, majorLength > 0
    std::int64_t majorLimit, minorLimit; // the raster's extent along each axis
};

// The run [first, last] of i whose coordinate along an axis lies in [0, limit), given that
// coordinate = start + sign·i. Empty when first > last.
void ClipMajor(std::int64_t start, int sign, std::int64_t limit, std::int64_t& first, std::int64_t& last)
{
    if (sign > 0) {
        first = std::max(first, -start);
        last = std::min(last, limit - 1 - start);
    } else {
        first = std::max(first, start - limit + 1);
        last = std::min(last, start);
    }
}

template <typename Plot> void WalkLine(const Walk& w, Plot plot)
{
    std::int64_t first = 0;
    std::int64_t last = w.majorLength - 1;
    ClipMajor(w.major0, w.majorSign, w.majorLimit, first, last);
    if (first > last) {
        return;
    }
    // The band of t that keeps the minor coordinate on the raster.
    std::int64_t tLow, tHigh;
    if (w.minorSign > 0) {
        tLow = -w.minor0;
        tHigh = w.minorLimit - 1 - w.minor0;
    } else {
        tLow = w.minor0 - w.minorLimit + 1;
        tHigh = w.minor0;
    }
    if (tHigh < 0) {
        return;
    }
    const std::int64_t twiceMajor = 2 * w.majorLength;
    const std::int64_t twiceMinor = 2 * w.minorLength;
    if (w.minorLength == 0) {
        if (tLow > 0) {
            return;
        }
    } else {
        // t(i) ≥ tLow  ⇔  2·i·minor + major ≥ 2·major·tLow
        if (tLow > 0) {
            const std::int64_t need = twiceMajor * tLow - w.majorLength;
            first = std::max(first, FloorDiv(need + twiceMinor - 1, twiceMinor));
        }
        // t(i) ≤ tHigh  ⇔  2·i·minor + major < 2·major·(tHigh + 1)
        const std::int64_t bound = twiceMajor * (tHigh + 1) - w.majorLength - 1;
        last = std::min(last, FloorDiv(bound, twiceMinor));
    }
    if (first > last) {
        return;
    }
    const std::int64_t numerator = twiceMinor * first + w.majorLength;
    std::int64_t t = numerator / twiceMajor;
    std::int64_t remainder = numerator % twiceMajor;
    std::int64_t major = w.major0 + w.majorSign * first;
    for (std::int64_t i = first; i <= last; ++i) {
        plot(major, w.minor0 + w.minorSign * t);
        major += w.majorSign;
        remainder += twiceMinor;
        if (remainder >= twiceMajor) {
            remainder -= twiceMajor;
            ++t;
        }
    }
}

} // namespace

namespace
{

// Every byte's colour, so that a run of the table needs no check of its bytes.
constexpr auto kColors = [] {
    std::array<std::uint32_t, 256> colors {};
    for (std::size_t pixel = 0; pixel < colors.size(); ++pixel) {
        colors[pixel] = PixelColour(static_cast<RasterPixel>(pixel));
    }
    return colors;
}();

// Runs shorter than sixteen pixels (a repaint near a steep curve is many rows a few pixels
// wide) by table: the vector form costs more to enter and leave than such a run.
inline void DecodeShort(const RasterPixel* pixels, std::uint32_t* colors, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        colors[i] = kColors[pixels[i]];
    }
}

#if defined(__SSE2__)
static_assert(std::all_of(kPlotPalette.begin(), kPlotPalette.end(),
                  [](std::uint32_t colour) { return (colour >> 24) == 0xFFu; }),
    "the vector decoding writes every colour opaque");

// One channel's byte of a palette colour, repeated sixteen times.
inline __m128i ChannelOf(std::uint32_t colour, int shift)
{
    return _mm_set1_epi8(static_cast<char>((colour >> shift) & 0xFFu));
}
#endif

inline void DecodeRun(const RasterPixel* pixels, std::uint32_t* colors, std::size_t count)
{
#if defined(__SSE2__)
    if (count < 16) {
        DecodeShort(pixels, colors, count);
        return;
    }
    // Sixteen pixels at a time: a comparison with each palette index gives the pixels of that
    // colour as sixteen byte masks, which pick the colour's red, green and blue bytes; then
    // interleaving blue, green, red and alpha gives the colours in memory order. The palette is
    // a constant, so the loop over it unrolls and the all-on and all-off channels fold away.
    static_assert(kPlotPalette.size() <= 128, "palette indices are compared as signed bytes");
    const __m128i alpha = _mm_set1_epi8(static_cast<char>(0xFF));
    const auto decode16 = [&](std::size_t at) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + at));
        __m128i red = _mm_setzero_si128(), green = _mm_setzero_si128(), blue = _mm_setzero_si128();
        for (std::size_t index = 0; index < kPlotPalette.size(); ++index) {
            const std::uint32_t colour = kPlotPalette[index];
            const __m128i is = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(index)));
            red = _mm_or_si128(red, _mm_and_si128(is, ChannelOf(colour, 16)));
            green = _mm_or_si128(green, _mm_and_si128(is, ChannelOf(colour, 8)));
            blue = _mm_or_si128(blue, _mm_and_si128(is, ChannelOf(colour, 0)));
        }
        const __m128i blueGreenLow = _mm_unpacklo_epi8(blue, green);
        const __m128i blueGreenHigh = _mm_unpackhi_epi8(blue, green);
        const __m128i redAlphaLow = _mm_unpacklo_epi8(red, alpha);
        const __m128i redAlphaHigh = _mm_unpackhi_epi8(red, alpha);
        auto* out = reinterpret_cast<__m128i*>(colors + at);
        _mm_storeu_si128(out, _mm_unpacklo_epi16(blueGreenLow, redAlphaLow));
        _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(blueGreenLow, redAlphaLow));
        _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(blueGreenHigh, redAlphaHigh));
        _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(blueGreenHigh, redAlphaHigh));
    };
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        decode16(i);
    }
    // The last few pixels as the tail of one more group of sixteen, overlapping pixels already
    // done: a paint decodes many short runs, where a pixel-by-pixel tail would cost more than the
    // groups themselves.
    if (i < count) {
        decode16(count - 16);
    }
#else
    DecodeShort(pixels, colors, count);
#endif
}

} // namespace

void DecodePixels(const RasterPixel* pixels, std::uint32_t* colors, std::size_t count)
{
    DecodeRun(pixels, colors, count);
}

void DecodeRows(const RasterPixel* pixels, std::size_t pixelStride, std::uint32_t* colors,
    std::size_t colorStride, std::size_t count, std::size_t rows)
{
    auto* out = reinterpret_cast<unsigned char*>(colors);
    if (count < 16) {
        for (std::size_t row = 0; row < rows; ++row, pixels += pixelStride, out += colorStride) {
            DecodeShort(pixels, reinterpret_cast<std::uint32_t*>(out), count);
        }
        return;
    }
    for (std::size_t row = 0; row < rows; ++row, pixels += pixelStride, out += colorStride) {
        DecodeRun(pixels, reinterpret_cast<std::uint32_t*>(out), count);
    }
}

void Raster::resize(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.assign(
        static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), PixelOf(PlotColour::Black));
}

std::vector<std::uint32_t> Raster::pixels() const
{
    std::vector<std::uint32_t> colors(m_pixels.size());
    DecodePixels(m_pixels.data(), colors.data(), m_pixels.size());
    return colors;
}

void Raster::rowColors(int y, std::uint32_t* colors) const
{
    if (y < 0 || y >= m_height) {
        return;
    }
    DecodePixels(m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width), colors,
        static_cast<std::size_t>(m_width));
}

std::uint32_t Raster::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return PixelColour(m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)
        + static_cast<std::size_t>(x)]);
}

void Raster::fillRect(const PlotRectangle& rect)
{
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, m_width);
    const int bottom = std::min(rect.bottom, m_height);
    if (left >= right || top >= bottom) {
        return;
    }
    const RasterPixel brush = PixelOf(brushColor);
    for (int y = top; y < bottom; ++y) {
        auto row = m_pixels.begin() + static_cast<std::ptrdiff_t>(y) * m_width;
        std::fill(row + left, row + right, brush);
    }
}

void Raster::moveTo(std::int64_t x, std::int64_t y)
{
    m_penX = x;
    m_penY = y;
}

void Raster::lineTo(std::int64_t x, std::int64_t y)
{
    // A line never leaves the box of its two ends; most of a steep curve's lines lie wholly
    // above the raster, and they need none of the clipping's divisions to set nothing.
    if (std::max(x, m_penX) < 0 || std::max(y, m_penY) < 0 || std::min(x, m_penX) >= m_width
        || std::min(y, m_penY) >= m_height) {
        m_penX = x;
        m_penY = y;
        return;
    }
    const std::int64_t dx = x - m_penX;
    const std::int64_t dy = y - m_penY;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    RasterPixel* const pixels = m_pixels.data();
    const std::int64_t stride = m_width;
    const RasterPixel color = PixelOf(penColor);
    std::vector<std::uint32_t>* const trace = m_trace;
    const auto set = [&](std::int64_t px, std::int64_t py) {
        const std::int64_t index = py * stride + px;
        pixels[index] = color;
        if (trace) {
            trace->push_back(static_cast<std::uint32_t>(index));
        }
    };
    if (adx == 0 && ady == 0) {
        // Nothing: the only pixel is the end pixel.
    } else if (adx >= ady) {
        WalkLine(Walk { m_penX, m_penY, sx, sy, adx, ady, m_width, m_height },
            [&](std::int64_t px, std::int64_t py) { set(px, py); });
    } else {
        WalkLine(Walk { m_penY, m_penX, sy, sx, ady, adx, m_height, m_width },
            [&](std::int64_t py, std::int64_t px) { set(px, py); });
    }
    m_penX = x;
    m_penY = y;
}

} // namespace quadrivia
