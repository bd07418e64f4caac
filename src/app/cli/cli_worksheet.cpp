// quadrivia-cli worksheet: a printable sheet of exercises drawn from a seed, with an answer key
// that holds each exercise's worked solution and its plot.
#include "classroom/worksheet.h"
#include "classroom/worksheet_exercises.h"
#include "cli_args.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "decimal/whole_number.h"
#include "localisation/text_tables.h"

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
constexpr const char* kWorksheetDetails
    = "\n"
      "Writes a printable A4 page of N second-degree inequalities to solve, each with room to\n"
      "work, and an answer key that starts on a new page: for each exercise its worked solution\n"
      "(as 'quadrivia-cli explain' gives it) and its parabola drawn as the main window draws it.\n"
      "The file is one self-contained HTML page: the pictures are inside it and nothing is\n"
      "fetched from anywhere. Open it in a browser and print it.\n"
      "\n"
      "The same options and seed always give the same file, byte for byte, so a sheet can be\n"
      "made again from its seed, which is printed at its foot.\n"
      "\n"
      "Options:\n"
      "  --count N        how many exercises, 1 to 100 (required)\n"
      "  --seed S         any whole number from 0 to 18446744073709551615; default 1\n"
      "  --lang L         the language of the sheet: {codes,}; without it your\n"
      "                   locale decides, as for 'solve' (Italian, French, else English)\n"
      "  --level L        easy: second degree, whole coefficients and whole or half roots;\n"
      "                   mixed (the default): whole coefficients, second degree in every case\n"
      "                   (two roots, a double root, none) and now and then one of the first\n"
      "                   degree;\n"
      "                   hard: any coefficients the window's spin buttons reach; only here can\n"
      "                   a constant (a = b = 0) come up\n"
      "  -o FILE          the HTML file to write (required)\n"
      "  --help           print this help\n"
      "\n" QUADRIVIA_CLI_OUTPUT_FILE_RULE "\n" QUADRIVIA_CLI_LANGUAGE_FILE_RULE "\n"
      "Exit status: 0 on success, 2 when an option is wrong or the language file cannot be used,\n"
      "3 when the file cannot be written;\n"
      "in both cases nothing is written and an existing FILE is left as it was.\n";

int WorksheetUsageError(const std::string& message)
{
    return cli::UsageError("worksheet", message);
}

std::optional<int> ParseCount(std::string_view text)
{
    const std::optional<std::uint64_t> value = ParseWholeNumber(text, 3);
    if (!value || *value < kMinExercises || *value > kMaxExercises) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

} // namespace

int RunWorksheet(const Args& args)
{
    std::optional<int> count;
    std::uint64_t seed = 1;
    std::optional<std::uint8_t> language;
    WorksheetLevel level = WorksheetLevel::Mixed;
    std::string output;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(HelpText("worksheet", kWorksheetDetails).c_str(), stdout);
            return 0;
        }
        if (IsValueOption(arg, "--count")) {
            const std::optional<std::string> value = OptionValue(args, i, "--count");
            count = value ? ParseCount(*value) : std::nullopt;
            if (!count) {
                return WorksheetUsageError("--count needs a whole number from 1 to 100"
                    + (value ? ", not '" + *value + "'" : std::string()));
            }
        } else if (IsValueOption(arg, "--seed")) {
            const std::optional<std::string> value = OptionValue(args, i, "--seed");
            const std::optional<std::uint64_t> parsed = value ? ParseWholeNumber(*value, 20) : std::nullopt;
            if (!parsed) {
                return WorksheetUsageError("--seed needs a whole number from 0 to 18446744073709551615"
                    + (value ? ", not '" + *value + "'" : std::string()));
            }
            seed = *parsed;
        } else if (IsValueOption(arg, "--lang")) {
            if (const auto error = ReadLanguageOption(args, i, language, true)) {
                return WorksheetUsageError(*error);
            }
        } else if (IsValueOption(arg, "--level")) {
            const std::optional<std::string> value = OptionValue(args, i, "--level");
            const std::optional<WorksheetLevel> parsed
                = value ? WorksheetLevelFromName(*value) : std::nullopt;
            if (!parsed) {
                return WorksheetUsageError(value
                        ? "unknown level '" + *value + "' for --level: use easy, mixed or hard"
                        : std::string("--level needs a level: easy, mixed or hard"));
            }
            level = *parsed;
        } else if (arg == "-o" || IsValueOption(arg, "--output")) {
            const std::optional<std::string> value = arg == "-o"
                ? (i + 1 < args.size() ? std::optional<std::string>(args[++i]) : std::nullopt)
                : OptionValue(args, i, "--output");
            if (!value || value->empty()) {
                return WorksheetUsageError("-o needs a file name");
            }
            output = *value;
        } else {
            return WorksheetUsageError(arg.size() > 1 && arg[0] == '-'
                    ? "unknown option '" + std::string(arg) + "'"
                    : "unexpected argument '" + std::string(arg) + "'");
        }
    }
    if (!count) {
        return WorksheetUsageError("how many exercises? give --count N, from 1 to 100");
    }
    if (output.empty()) {
        return WorksheetUsageError("no output file: give -o FILE.html");
    }

    const std::uint8_t chosenLanguage = language.value_or(LanguageFromEnvironment());
    TextTables tables;
    if (const auto error = LoadClassroomLanguage(chosenLanguage, tables)) {
        return WorksheetUsageError(*error);
    }
    const std::string sheet = WorksheetPage(*count, seed, level, chosenLanguage, tables);
    return WriteOutputFile("worksheet", output, sheet) ? 0 : kOutputNotWritten;
}

} // namespace quadrivia::cli
