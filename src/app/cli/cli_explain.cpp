// quadrivia-cli explain: the worked solution of the inequalities for three coefficients.
#include "classroom/explain_render.h"
#include "cli_args.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "localisation/text_tables.h"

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
constexpr const char* kExplainDetails
    = "\n"
      "Prints the worked solution of ax\xC2\xB2 + bx + c > 0 and ax\xC2\xB2 + bx + c < 0 as a teacher "
      "writes\n"
      "it on the board: the inequalities and the associated equation, the discriminant with the\n"
      "numbers substituted and what its sign means, the roots, which way the parabola opens and\n"
      "its vertex, a sign table of the trinomial and the two solution sets. The first-degree\n"
      "case (a = 0) and the constant case (a = b = 0) are explained too.\n"
      "\n"
      "What it states is decided exactly: the coefficients are whole hundredths, so the\n"
      "discriminant is a whole number of ten-thousandths and no rounding decides a sign. Every\n"
      "number is the one the main window and 'quadrivia-cli solve' show, worked out the same\n"
      "way, except where the discriminant is exactly 0 and the window, computing in single\n"
      "precision, sees two roots or none: there the document gives the double root, rounded\n"
      "exactly, and says why the window shows otherwise. The solutions end with the window's own\n"
      "lines where the window shows any (it shows none for a constant). Output is UTF-8.\n"
      "\n"
      "A, B and C are the coefficients as you would type them: 1, -2, 0.05, -6.00 (a comma is\n"
      "accepted as the decimal point). Each must be a multiple of 0.01 between -6 and 6.\n"
      "\n"
      "Options:\n"
      "  --lang {codes|}     {names,};\n"
      "                               without it the language follows your locale, as for\n"
      "                               'solve' (Italian, French, else English).\n"
      "  --format text|markdown|html|json\n"
      "                               plain text (the default), Markdown, a whole HTML page, or\n"
      "                               the worked solution's model as one JSON object (the exact\n"
      "                               discriminant and roots, the sign table, the sets of >, >=,\n"
      "                               < and <= as intervals, the window's lines; see the man page).\n"
      "  --relations strict|all       strict (the default) solves > 0 and < 0, as the window does;\n"
      "                               all solves >= 0 and <= 0 too, closed ends and single points\n"
      "                               included.\n"
      "  --help                       print this help.\n"
      "\n" QUADRIVIA_CLI_LANGUAGE_FILE_RULE "\n"
      "Exit status: 0 on success, 2 when an argument is wrong or the language file cannot be\n"
      "used (nothing is printed on standard output then, and the error goes to standard\n"
      "error), 3 when standard output cannot be written (a full disk, for one).\n";

// Ties the message to "explain" and returns the usage error's status, which RunExplain passes on
// as its own. A language file that cannot be loaded is reported this way too.
int ExplainUsageError(const std::string& message)
{
    return cli::UsageError("explain", message);
}

} // namespace

// Works in a fixed order: arguments, then the coefficients as a set, then the language's texts,
// and only then the document. Each stage returns on its first error, so nothing but the finished
// document, or the help, reaches standard output.
int RunExplain(const Args& args)
{
    std::optional<std::uint8_t> language;
    // Stands when --format is not given. A repeated option overwrites the earlier choice:
    // "--format html --format json" prints JSON.
    ExplainFormat format = ExplainFormat::Text;
    ExplainOptions options;
    CoefficientArgs coefficients;

    // Walks by index because an option's value may be the argument after it, so the option readers
    // need the position as well as the list.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(HelpText("explain", kExplainDetails).c_str(), stdout);
            return 0;
        }
        if (IsValueOption(arg, "--lang")) {
            if (const auto error = ReadLanguageOption(args, i, language, true)) {
                return ExplainUsageError(*error);
            }
        } else if (IsValueOption(arg, "--format")) {
            // An absent value and an unknown one are told apart: here the message lists the
            // formats, while the check below also quotes the name that was typed.
            const std::optional<std::string> value = OptionValue(args, i, "--format");
            if (!value) {
                return ExplainUsageError("--format needs a format: text, markdown, html or json");
            }
            // The names are matched by ExplainFormatFromName, but the two messages and the help
            // list them by hand, so a new format has to be added in all of these places.
            const std::optional<ExplainFormat> chosen = ExplainFormatFromName(*value);
            if (!chosen) {
                return ExplainUsageError(
                    "unknown format '" + *value + "' for --format: use text, markdown, html or json");
            }
            format = *chosen;
        } else if (IsValueOption(arg, "--relations")) {
            const std::optional<std::string> value = OptionValue(args, i, "--relations");
            // The test for an absent value has to come first, because reading *value from an empty
            // optional is undefined. Both failures share one message, as it already names the two
            // words allowed.
            if (!value || (*value != "strict" && *value != "all")) {
                return ExplainUsageError("--relations needs strict or all");
            }
            // Only "strict" and "all" can get this far, so a false comparison means strict.
            // Assigning the result, instead of only setting true, lets a later "--relations
            // strict" undo an earlier "all".
            options.allRelations = *value == "all";
        } else if (const auto error = coefficients.Add(arg)) {
            return ExplainUsageError(*error);
        }
    }
    std::array<int, 3> positions {};
    // Checked after the loop, when all the coefficients have been collected, and before the
    // language is loaded, so a wrong coefficient is reported ahead of a language file problem.
    if (const auto error = coefficients.Positions(positions)) {
        return ExplainUsageError(*error);
    }

    // Kept in a variable because it is used twice: the tables are loaded for this language and
    // ExplainOutput is told the same one. The two must agree, or the texts and the language number
    // would belong to different languages.
    const std::uint8_t chosenLanguage = language.value_or(LanguageFromEnvironment());
    TextTables tables;
    // Has to succeed before ExplainOutput is called, since that takes its texts from these tables.
    if (const auto error = LoadClassroomLanguage(chosenLanguage, tables)) {
        return ExplainUsageError(*error);
    }
    // The whole document is built in memory, whatever its format, and written by its length in one
    // call.
    const std::string out = ExplainOutput(positions, tables, chosenLanguage, format, options);
    std::fwrite(out.data(), 1, out.size(), stdout);
    // The 0 is only a proposal: it becomes 3 if flushing shows that part of the document was lost.
    return FinishStandardOutput("explain", 0);
}

} // namespace quadrivia::cli
