// quadrivia-cli solve: the five solution texts of the main window for three coefficients.
#include "cli_args.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "localisation/text_tables.h"
#include "solver/solution_output.h"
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

// The help below its usage line, which HelpText makes from the command's syntax.
constexpr const char* kSolveDetails
    = "\n"
      "Prints the texts the main window shows for the trinomial ax\xC2\xB2 + bx + c, one per line,\n"
      "in this order: the value of a, the equation of the parabola, the discriminant, the\n"
      "solution set of ax\xC2\xB2 + bx + c > 0 and that of ax\xC2\xB2 + bx + c < 0. Each line is the text\n"
      "exactly as the window shows it, leading and trailing blanks included; a text the window\n"
      "leaves empty is an empty line. Output is UTF-8.\n"
      "\n"
      "A, B and C are the coefficients as you would type them: 1, -2, 0.05, -6.00, and a comma\n"
      "is accepted as the decimal point (0,5). Each must be a multiple of 0.01 between -6 and 6,\n"
      "like the spin buttons of the window.\n"
      "\n"
      "Options:\n"
      "  --lang {built-in codes|}   the language of the words: {built-in names,}. Without it\n"
      "                    the language follows your locale (LC_ALL, else LC_MESSAGES, else\n"
      "                    LANG): an Italian locale gives Italian, a French one French, any\n"
      "                    other English.\n"
      "  --json            print one JSON object instead, with the keys \"value_a\", \"equation\",\n"
      "                    \"discriminant\", \"greater\" and \"less\" holding the same five texts.\n"
      "  --help            print this help.\n"
      "\n"
      "Exit status: 0 on success, 2 when an argument is wrong (nothing is printed on standard\n"
      "output then, and the error goes to standard error), 3 when standard output cannot be\n"
      "written (a full disk, for one).\n";

// Names the command in the message and returns the status with which RunSolve then ends.
int SolveUsageError(const std::string& message)
{
    return cli::UsageError("solve", message);
}

} // namespace

// Collects the options and the three coefficients, computes the five texts once and prints them in
// the chosen layout. Every error return comes before the first write of a result, so a script
// reading standard output gets the complete set of texts or, after a usage error, none.
int RunSolve(const Args& args)
{
    std::optional<std::uint8_t> language;
    bool json = false;
    CoefficientArgs coefficients;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(HelpText("solve", kSolveDetails).c_str(), stdout);
            return 0;
        }
        // A plain comparison is enough, as --json takes no value. It has to stand before the last
        // branch, which would hand the word to coefficients.Add as a coefficient.
        if (arg == "--json") {
            json = true;
        } else if (IsValueOption(arg, "--lang")) {
            // Called without the fourth argument that describe and explain set to true, so its
            // default applies. The help accordingly offers only the built-in languages here.
            if (const auto error = ReadLanguageOption(args, i, language)) {
                return SolveUsageError(*error);
            }
        } else if (const auto error = coefficients.Add(arg)) {
            return SolveUsageError(*error);
        }
    }
    std::array<int, 3> positions {};
    // Reports an error in the set of coefficients as a whole. InputFromPositions below relies on
    // this check having passed.
    if (const auto error = coefficients.Positions(positions)) {
        return SolveUsageError(*error);
    }

    // Used just as constructed: unlike explain, this command loads no language into the tables, so
    // it cannot fail over a language file.
    const TextTables tables;
    // The language is the one from --lang if given, else the one found in the environment. Both
    // layouts below are made from this one result, so --json changes how the texts are wrapped and
    // not what is computed.
    const SolutionTexts texts
        = ComputeSolutionTexts(InputFromPositions(positions[0], positions[1], positions[2]), tables,
            language.value_or(LanguageFromEnvironment()), 0.0f);
    const std::string out = json ? SolutionJsonOutput(texts) : SolutionTextOutput(texts);
    // Writes by length, so the leading and trailing blanks and the empty lines that belong to the
    // texts go out unchanged.
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Flushes now, while the exit status can still be changed. Left to the flush at program exit,
    // a full disk would go unreported.
    return FinishStandardOutput("solve", 0);
}

} // namespace quadrivia::cli
