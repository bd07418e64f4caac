/*
 * Turns a text into a QR code and the code into an inline SVG string. QrSvg asks EncodeQr for the
 * matrix of modules, then walks it row by row to build one path over a white square. Nothing is
 * kept between calls; a failed encoding ends as an empty optional from EncodeQr and an empty
 * string from QrSvg.
 */
#include "classroom/qr_code.h"

#include "classroom/explain_render.h"

#include <memory>
#include <qrencode.h>
#include <string>

namespace quadrivia
{
namespace
{

constexpr std::size_t kQuietZone = 4;

// The code is allocated by the library, so it must go back through QRcode_free, also on the early
// return.
struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

std::optional<QrMatrix> EncodeQr(std::string_view text)
{
    // QRcode_encodeData takes the bytes as they are: no character set guessing, no NUL cut.
    const std::unique_ptr<QRcode, QrCodeDeleter> code(QRcode_encodeData(
        static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M));
    if (!code || code->width <= 0) {
        return std::nullopt;
    }
    QrMatrix matrix;
    matrix.width = static_cast<std::size_t>(code->width);
    matrix.dark.resize(matrix.width * matrix.width);
    for (std::size_t i = 0; i < matrix.dark.size(); ++i) {
        // Only the lowest bit is the colour; libqrencode uses the others to flag what kind of
        // module it is.
        matrix.dark[i] = (code->data[i] & 1) != 0;
    }
    return matrix;
}

std::string QrSvg(std::string_view text, std::string_view label, int sizeMm)
{
    const std::optional<QrMatrix> matrix = EncodeQr(text);
    if (!matrix) {
        return {};
    }
    // Four modules on both sides: a 21-module code gives 21 + 8 = 29.
    const std::size_t side = matrix->width + 2 * kQuietZone;
    // One path of horizontal runs: a few kilobytes a code rather than a rectangle a module.
    std::string path;
    for (std::size_t y = 0; y < matrix->width; ++y) {
        for (std::size_t x = 0; x < matrix->width;) {
            if (!matrix->at(x, y)) {
                ++x;
                continue;
            }
            std::size_t run = 1;
            while (x + run < matrix->width && matrix->at(x + run, y)) {
                ++run;
            }
            // Three dark modules from (0, 0) give "M4 4h3v1h-3z".
            path += "M" + std::to_string(x + kQuietZone) + " " + std::to_string(y + kQuietZone) + "h"
                + std::to_string(run) + "v1h-" + std::to_string(run) + "z";
            x += run;
        }
    }
    const std::string sideText = std::to_string(side);
    const std::string size = std::to_string(sizeMm) + "mm";
    const std::string escapedLabel = HtmlEscape(label);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + sideText + " " + sideText
        + "\" width=\"" + size + "\" height=\"" + size + "\" role=\"img\" aria-label=\"" + escapedLabel
        + "\" shape-rendering=\"crispEdges\"><title>" + escapedLabel + "</title><rect width=\"" + sideText
        + "\" height=\"" + sideText + "\" fill=\"#fff\"></rect><path fill=\"#000\" d=\"" + path
        + "\"></path></svg>";
}

} // namespace quadrivia
