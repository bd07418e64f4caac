/*
 * Builds a whole PNG file in memory from rows of colours. Both EncodePng overloads hand EncodeRows
 * a callable that delivers one row at a time, top to bottom. EncodeRows packs each row to RGB,
 * runs FilterRow for the five filter types, keeps the result RowCost rates lowest, and passes the
 * collected rows to Deflate in one piece. PutChunk then frames the header, the compressed data and
 * the end marker. Filtering needs the unfiltered row above, so rows must be handled in order.
 */
#include "solver/png_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace quadrivia
{

namespace
{

constexpr std::size_t kBytesPerPixel = 3;

// Each cast keeps the low eight bits of the shifted value, so 640 (0x280) is written as the bytes
// 00 00 02 80.
void PutBigEndian(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

// The length field counts the data alone, while the CRC covers the four type letters as well;
// bodyStart marks where that span begins.
void PutChunk(std::string& out, const char* type, const std::string& data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t bodyStart = out.size();
    out.append(type, 4);
    out += data;
    // Taken after the appends, since growing the string may move its buffer.
    const auto* body = reinterpret_cast<const Bytef*>(out.data() + bodyStart);
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0L, body, static_cast<uInt>(out.size() - bodyStart))));
}

// The PNG filter types (None, Sub, Up, Average, Paeth) of one row of RGB bytes; `above` is the
// previous row, all zeros for the first.
unsigned char Paeth(int a, int b, int c)
{
    // The predictor is whichever of a, b and c lies nearest to a + b - c. With a = 10, b = 20, c =
    // 15 the estimate is 15, so c wins. Ties must go to a, then b, then c, because a decoder
    // repeats the same choice.
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return static_cast<unsigned char>(a);
    }
    return static_cast<unsigned char>(pb <= pc ? b : c);
}

// Here a is the same channel one pixel to the left, b the byte above and c the one above a; to the
// left of the first pixel they count as zero. Predictions use unfiltered bytes, which a decoder
// has already restored by the time it needs them.
void FilterRow(
    int type, const unsigned char* row, const unsigned char* above, std::size_t size, unsigned char* out)
{
    for (std::size_t i = 0; i < size; ++i) {
        const int a = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
        const int b = above[i];
        const int c = i >= kBytesPerPixel ? above[i - kBytesPerPixel] : 0;
        int predictor = 0;
        switch (type) {
        case 1:
            predictor = a;
            break;
        case 2:
            predictor = b;
            break;
        case 3:
            predictor = (a + b) / 2;
            break;
        case 4:
            predictor = Paeth(a, b, c);
            break;
        default:
            break;
        }
        // The difference wraps modulo 256: 5 predicted as 10 gives 251, and adding 10 back gives 5
        // again. RowCost reads that 251 as -5 and counts 5.
        out[i] = static_cast<unsigned char>(row[i] - predictor);
    }
}

// The heuristic the PNG book recommends: the filtered bytes taken as signed, the smallest sum
// of magnitudes wins; the first of equal sums is kept, so a flat row stays unfiltered.
unsigned long RowCost(const unsigned char* filtered, std::size_t size)
{
    unsigned long cost = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const int v = static_cast<signed char>(filtered[i]);
        cost += static_cast<unsigned long>(v < 0 ? -v : v);
    }
    return cost;
}

std::string Deflate(const std::vector<unsigned char>& raw)
{
    // The worst-case size, so one call has room for any input. compress2 replaces it with the
    // length really written, to which the string is then cut.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string out(size, '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(out.data()), &size, raw.data(),
        static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    if (status != Z_OK) {
        throw std::runtime_error("PNG: zlib could not compress the picture (" + std::to_string(status) + ")");
    }
    out.resize(size);
    return out;
}

// The file of a picture whose rows `readRow(y, colors)` gives as 0xAARRGGBB colours.
template <typename ReadRow> std::string EncodeRows(int width, int height, ReadRow&& readRow)
{
    if (width < 1 || height < 1) {
        throw std::invalid_argument("PNG: no pixels, or a side below one pixel");
    }
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    // PNG sides are 31-bit, and the filtered image must fit zlib's 32-bit lengths.
    if (w * kBytesPerPixel + 1 > std::numeric_limits<uLong>::max() / h
        || (w * kBytesPerPixel + 1) * h > std::numeric_limits<std::uint32_t>::max()) {
        throw std::invalid_argument("PNG: the picture is too large for one image stream");
    }
    const std::size_t rowSize = w * kBytesPerPixel;

    // Each row: its filter type byte, then its filtered RGB bytes.
    std::vector<unsigned char> raw((rowSize + 1) * h);
    // Stands in for the row above the first one.
    std::vector<unsigned char> previous(rowSize, 0);
    std::vector<unsigned char> current(rowSize);
    std::vector<std::uint32_t> source(w);
    std::array<std::vector<unsigned char>, 5> candidates;
    for (auto& candidate : candidates) {
        candidate.resize(rowSize);
    }
    for (std::size_t y = 0; y < h; ++y) {
        readRow(y, source.data());
        for (std::size_t x = 0; x < w; ++x) {
            current[x * 3] = static_cast<unsigned char>(source[x] >> 16);
            current[x * 3 + 1] = static_cast<unsigned char>(source[x] >> 8);
            current[x * 3 + 2] = static_cast<unsigned char>(source[x]);
        }
        int best = 0;
        unsigned long bestCost = std::numeric_limits<unsigned long>::max();
        for (int type = 0; type < 5; ++type) {
            FilterRow(type, current.data(), previous.data(), rowSize, candidates[type].data());
            const unsigned long cost = RowCost(candidates[type].data(), rowSize);
            if (cost < bestCost) {
                best = type;
                bestCost = cost;
            }
        }
        // Rows in raw are one byte longer than their pixels: at width 2 each takes 7 bytes, so row
        // 3 starts at 21.
        unsigned char* out = raw.data() + y * (rowSize + 1);
        out[0] = static_cast<unsigned char>(best);
        std::copy(candidates[best].begin(), candidates[best].end(), out + 1);
        // The unfiltered row becomes the next row's "above" without a copy; the buffer received in
        // exchange is wholly overwritten before it is read.
        previous.swap(current);
    }

    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header += static_cast<char>(8); // bit depth
    header += static_cast<char>(2); // colour type: RGB
    header += std::string(3, '\0'); // deflate, adaptive filtering, no interlace

    // The eight signature bytes hold no zero, so building the string from a literal loses nothing.
    std::string png = "\x89PNG\r\n\x1a\n";
    // PNG requires IHDR first and IEND last.
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", Deflate(raw));
    PutChunk(png, "IEND", std::string());
    return png;
}

} // namespace

std::string EncodePng(const std::uint32_t* pixels, int width, int height)
{
    // Checked here because EncodeRows sees only the callable; it tests the sides itself before
    // asking for a row.
    if (pixels == nullptr) {
        throw std::invalid_argument("PNG: no pixels, or a side below one pixel");
    }
    return EncodeRows(width, height, [&](std::size_t y, std::uint32_t* colors) {
        const std::uint32_t* row = pixels + y * static_cast<std::size_t>(width);
        std::copy(row, row + width, colors);
    });
}

std::string EncodePng(const Raster& raster)
{
    return EncodeRows(raster.width(), raster.height(),
        [&](std::size_t y, std::uint32_t* colors) { raster.rowColors(static_cast<int>(y), colors); });
}

} // namespace quadrivia
