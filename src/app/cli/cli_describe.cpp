// quadrivia-cli describe: the plot told in words, as a screen reader reads it beside the picture.
#include "classroom/plot_words.h"
#include "cli_args.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "solver/solution_texts.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia::cli
{
namespace
{

// Printed by fputs exactly as it stands, so the usage line and the language codes are spelled out
// here and must follow any change to the command's syntax or languages. The bytes \xC2\xB2 are the
// UTF-8 form of the superscript two.
constexpr const char* kDescribeHelp
    = "Usage: quadrivia-cli describe A B C [--lang it|en|fr|es|pt|de]\n"
      "\n"
      "Prints, in one line, what the main window's plot shows for y = ax\xC2\xB2 + bx + c, in words\n"
      "for a pupil who cannot see it or cannot tell its two colours apart: which way the\n"
      "parabola opens and its vertex, where it meets the axes, and where it lies above the\n"
      "x-axis (in aqua: the trinomial positive) and below it (in yellow). A straight line\n"
      "(a = 0) and a horizontal line (a = b = 0) are told as what the plot draws for them.\n"
      "It is the plot's description that the window gives screen readers.\n"
      "\n"
      "Every number is one of the window's own (four decimals, written without the zeros\n"
      "that end them, and with a true minus sign). Output is UTF-8.\n"
      "\n"
      "A, B and C are the coefficients as you would type them: 1, -2, 0.05, -6.00 (a comma is\n"
      "accepted as the decimal point). Each must be a multiple of 0.01 between -6 and 6.\n"
      "\n"
      "Options:\n"
      "  --lang it|en|fr|es|pt|de     Italian, English, French, Spanish, Portuguese or German;\n"
      "                               without it the language follows your locale, as for\n"
      "                               'solve' (Italian, French, else English).\n"
      "  --help                       print this help.\n"
      "\n"
      "Exit status: 0 on success, 2 when an argument is wrong (nothing is printed on standard\n"
      "output then, and the error goes to standard error), 3 when standard output cannot be\n"
      "written.\n";

// Supplies the command's name for the message and hands the exit status back, so that a failing
// branch of RunDescribe can end in a single return.
int DescribeUsageError(const std::string& message)
{
    return cli::UsageError("describe", message);
}

} // namespace

// Reads all its arguments before it computes anything: a failed check returns through
// DescribeUsageError while standard output is still untouched. Options and coefficients may be
// mixed in any order, and --help ends the run where it is met, so an error in an earlier argument
// is reported instead of the help.
int RunDescribe(const Args& args)
{
    std::optional<std::uint8_t> language;
    CoefficientArgs coefficients;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kDescribeHelp, stdout);
            return 0;
        }
        // An argument that is neither help nor --lang goes to coefficients.Add, which is how a
        // negative coefficient such as -2 gets through despite its leading dash.
        if (IsValueOption(arg, "--lang")) {
            if (const auto error = ReadLanguageOption(args, i, language, true)) {
                return DescribeUsageError(*error);
            }
        } else if (const auto error = coefficients.Add(arg)) {
            return DescribeUsageError(*error);
        }
    }
    // Takes a, b and c in the order typed, and may be used only once Positions has returned no
    // error.
    std::array<int, 3> positions {};
    if (const auto error = coefficients.Positions(positions)) {
        return DescribeUsageError(*error);
    }
    // The words are the classroom's own in all six languages: no language file is needed.
    const SolutionInput input = InputFromPositions(positions[0], positions[1], positions[2]);
    // The argument of value_or is evaluated even when --lang was given, so the environment is
    // consulted either way and its answer dropped if not needed.
    const std::string out = DescribePlot(input, language.value_or(LanguageFromEnvironment())) + "\n";
    // The result of fwrite is not looked at here: a failed write sets the error mark of stdout,
    // which FinishStandardOutput turns into exit status 3.
    std::fwrite(out.data(), 1, out.size(), stdout);
    return FinishStandardOutput("describe", 0);
}

} // namespace quadrivia::cli
