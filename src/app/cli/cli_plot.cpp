// quadrivia-cli plot: the parabola plot as the main window draws it, as a PNG picture.
#include "cli_args.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "decimal/whole_number.h"
#include "solver/plot.h"
#include "solver/png_writer.h"
#include "solver/solution_texts.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia::cli
{

namespace
{

// The help below its usage line, which HelpText makes from the command's syntax.
constexpr const char* kPlotDetails
    = "\n"
      "Draws the plot of y = ax\xC2\xB2 + bx + c exactly as the main window does and writes it as a\n"
      "PNG picture: black background, white axes, the curve aqua where the trinomial is positive\n"
      "and yellow where it is zero or negative, 20 pixels per unit.\n"
      "\n"
      "The picture is the window's plot for a client area of W x H pixels: W/2 wide and H high,\n"
      "with the origin at column W/4 and row H/2. (In the window the tool strip covers its top\n"
      "rows, and the menu bar's height shifts the origin a little; here there is neither.)\n"
      "\n"
      "A, B and C are the coefficients as you would type them: 1, -2, 0.05, -6.00 (a comma is\n"
      "accepted as the decimal point). Each must be a multiple of 0.01 between -6 and 6, like\n"
      "the spin buttons of the window.\n"
      "\n"
      "Options:\n"
      "  --size WxH   the client area, 2..8192 each way; default 1024x700\n"
      "  -o FILE      the PNG file to write (required)\n"
      "  --help       print this help\n"
      "\n" QUADRIVIA_CLI_OUTPUT_FILE_RULE "\n"
      "Exit status: 0 on success, 2 when an argument is wrong, 3 when the file cannot be\n"
      "written; an existing FILE is then left as it was.\n";

// The largest width or height that --size accepts. The help and the error message in RunPlot write
// the number out, so they have to change with it.
constexpr int kMaxSide = 8192;

int PlotUsageError(const std::string& message)
{
    return cli::UsageError("plot", message);
}

// Reads one side of --size and gives nullopt for text that is not a whole number or is out of
// range. The lower limit keeps the picture from vanishing: it is half as wide as the client area,
// so 2 gives one column and 1 would give none. The final cast loses nothing, as the value is at
// most 8192 by then.
std::optional<int> ParseSide(std::string_view text)
{
    const std::optional<std::uint64_t> value = ParseWholeNumber(text, 5);
    if (!value || *value < 2 || *value > kMaxSide) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

} // namespace

// Settles all arguments before drawing, and draws and encodes the picture in memory before the
// file is touched, so a usage error leaves an existing file alone.
int RunPlot(const Args& args)
{
    int width = 1024;
    int height = 700;
    std::string output;
    CoefficientArgs coefficients;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(HelpText("plot", kPlotDetails).c_str(), stdout);
            return 0;
        }
        if (IsValueOption(arg, "--size")) {
            const std::optional<std::string> given = OptionValue(args, i, "--size");
            if (!given) {
                return PlotUsageError("--size needs a size such as 1024x700");
            }
            const std::string& value = *given;
            // Splits at the first x of either case: "640X480" gives position 3, hence "640" and
            // "480".
            const std::size_t x = value.find_first_of("xX");
            // The check for a missing x matters because npos + 1 wraps round to 0: without it
            // "1024" would be taken whole for both sides and pass as 1024x1024. With it both sides
            // stay empty and the error below is given.
            const auto w
                = x == std::string::npos ? std::nullopt : ParseSide(std::string_view(value).substr(0, x));
            const auto h
                = x == std::string::npos ? std::nullopt : ParseSide(std::string_view(value).substr(x + 1));
            if (!w || !h) {
                return PlotUsageError("size '" + value + "' is not WxH with each side from 2 to 8192");
            }
            width = *w;
            height = *h;
        } else if (arg == "-o" || arg == "--output") {
            // The file name must be a separate argument, and the next one is taken whatever it
            // looks like, even if it starts with a dash.
            if (i + 1 >= args.size()) {
                return PlotUsageError("-o needs a file name");
            }
            output = args[++i];
        } else if (const auto error = coefficients.Add(arg)) {
            return PlotUsageError(*error);
        }
    }
    // Asked before the test for -o, so that a bare "plot" is told first about its coefficients and
    // not about the file. Positions comes afterwards and reports what else may be wrong with them.
    if (const auto error = coefficients.MissingError()) {
        return PlotUsageError(*error);
    }
    // Also catches an empty name given explicitly, as in -o "".
    if (output.empty()) {
        return PlotUsageError("no output file: give -o FILE.png");
    }

    std::array<int, 3> positions {};
    if (const auto error = coefficients.Positions(positions)) {
        return PlotUsageError(*error);
    }

    PlotState plot;
    // Must come before DrawPlot, as it prepares the plot for this size. It is given the full
    // client area, not the halved width of the picture.
    SetUpPlot(plot, width, height);
    DrawPlot(plot, CoefficientFromPosition(positions[0]), CoefficientFromPosition(positions[1]),
        CoefficientFromPosition(positions[2]));
    const std::string png = EncodePng(plot.PlotBitmap);

    // WriteOutputFile has already explained a failure on standard error, so only the status is
    // left to choose.
    return WriteOutputFile("plot", output, png) ? 0 : kOutputNotWritten;
}

} // namespace quadrivia::cli
