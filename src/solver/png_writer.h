#pragma once
// PNG pictures of our rasters, for the command-line tool's plot and anyone else who
// saves a raster to a file (worksheets, the window's plot). No Qt: the core writes the bytes,
// zlib compresses them.
//
// The file is 8-bit RGB (colour type 2), not interlaced; the alpha byte of every pixel is
// dropped. Each row is filtered with the PNG filter that suits it best (the usual "smallest sum
// of absolute differences" choice) and the whole image is deflated at zlib's best level. The
// bytes depend only on the pixels and on zlib, never on the locale or the time: no date or
// text chunks are written.
#include "solver/plot_raster.h"

#include <cstdint>
#include <string>

namespace quadrivia
{

// The PNG file of a width x height picture of 0xAARRGGBB pixels, row by row, with no gap
// between rows. Throws std::invalid_argument when pixels is null, a side is below 1 or the
// filtered image would pass 4 GiB (one zlib stream), std::runtime_error when zlib fails (out
// of memory).
std::string EncodePng(const std::uint32_t* pixels, int width, int height);
// The same for a raster's pixels; a raster of no size throws std::invalid_argument.
std::string EncodePng(const Raster& raster);

} // namespace quadrivia
