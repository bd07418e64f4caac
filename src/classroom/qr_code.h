#pragma once
// QR codes for printed sheets, made by libqrencode (the same library and version on the desktop
// and in the web build, so a sheet's bytes do not depend on where it was made), drawn as SVG so
// that a printer gets sharp modules at any size and the page stays one self-contained file.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia
{

// The modules of a QR code, row by row, true for a dark one; no quiet zone.
struct QrMatrix {
    std::size_t width = 0;
    std::vector<bool> dark; // width * width
    bool at(std::size_t x, std::size_t y) const { return dark[y * width + x]; }
};

// The code of `text` as 8-bit data at error correction level M (a smudged or folded sheet still
// scans), in the smallest version that holds it; std::nullopt when no version can.
std::optional<QrMatrix> EncodeQr(std::string_view text);

// The QR code of `text` as an inline <svg> element with the four-module quiet zone the standard
// asks for, `sizeMm` millimetres wide, labelled `label` (already in the page's language, not yet
// escaped) for screen readers. Empty when the text does not fit a QR code.
std::string QrSvg(std::string_view text, std::string_view label, int sizeMm);

} // namespace quadrivia
