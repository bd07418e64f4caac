#pragma once
// A small PNG encoder for the plot: 8-bit RGB, no interlace, the image data in stored
// (uncompressed) deflate blocks. Larger files than a compressing encoder makes, but no library
// and nothing to get wrong; any viewer reads them.
#include <cstdint>
#include <string>

namespace quadrivia::cli
{

// The PNG file of a width x height picture of 0xAARRGGBB pixels, row by row; alpha is dropped.
std::string EncodePng(const std::uint32_t* pixels, int width, int height);

std::uint32_t Crc32(const unsigned char* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const unsigned char* data, std::size_t size, std::uint32_t adler = 1);

} // namespace quadrivia::cli
