// quadrivia-cli worksheet: a printable sheet of exercises drawn from a seed, with an answer key
// that holds each exercise's worked solution and its plot.
#include "classroom/worksheet.h"
#include "classroom/worksheet_exercises.h"
#include "cli_args.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "decimal/whole_number.h"
#include "localisation/project_info.h"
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
      "  --versions V     1 to 10 versions of the sheet, lettered A, B, ...: the same kind of\n"
      "                   exercise in each place (two roots, a double root, none, ...) with\n"
      "                   other numbers, each version on its own pages with its own key;\n"
      "                   version A is the sheet of the seed alone; default 1\n"
      "  --title TEXT     the sheet's title instead of the usual one, up to 120 bytes of UTF-8\n"
      "  --key on|off     with (the default) or without the answer key\n"
      "  --key-file FILE  write the answer key to FILE instead, and the sheet without it\n"
      "  --qr on|off      a QR code beside each exercise that opens it on the web page, so a\n"
      "                   pupil can check it at home (on by default)\n"
      "  --page-address URL\n"
      "                   the web page's address for those codes, http or https, without '#';\n"
      "                   default {page}\n"
      "  -o FILE          the HTML file to write (required)\n"
      "  --help           print this help\n"
      "\n" QUADRIVIA_CLI_OUTPUT_FILE_RULE "\n" QUADRIVIA_CLI_LANGUAGE_FILE_RULE "\n"
      "Exit status: 0 on success, 2 when an option is wrong or the language file cannot be used,\n"
      "3 when the file cannot be written;\n"
      "in both cases nothing is written and an existing FILE is left as it was.\n";

// Gives the command's name to the shared error report, so a refusal below is one return statement:
// the number that comes back becomes the result of RunWorksheet.
int WorksheetUsageError(const std::string& message)
{
    return cli::UsageError("worksheet", message);
}

// "on" or "off" of an option; std::nullopt for anything else.
std::optional<bool> OnOff(const std::optional<std::string>& value)
{
    // An option without a value arrives as std::nullopt, which equals neither word, so it falls
    // through to the last return just as a wrong word does. The comparison is exact: "On" or "ON"
    // is refused.
    if (value == "on") {
        return true;
    }
    if (value == "off") {
        return false;
    }
    return std::nullopt;
}

// Text that is not a number and a number out of range give the same std::nullopt, so the caller
// needs only one test and one message.
std::optional<int> ParseCount(std::string_view text)
{
    const std::optional<std::uint64_t> value = ParseWholeNumber(text, 3);
    if (!value || *value < kMinExercises || *value > kMaxExercises) {
        return std::nullopt;
    }
    // Narrowed only after the range check, so the cast cannot change the value.
    return static_cast<int>(*value);
}

} // namespace

// Works in stages: one pass over the arguments, then the checks that need several options
// together, then the language, the sheet and the files. The first error returns at once, before
// anything is written. Options are taken left to right, so a wrong option ahead of --help is
// reported and the help is not printed.
int RunWorksheet(const Args& args)
{
    // Has no default, so that after the loop an absent --count can be told from a given one.
    std::optional<int> count;
    std::uint64_t seed = 1;
    std::optional<std::uint8_t> language;
    WorksheetLevel level = WorksheetLevel::Mixed;
    std::string output;
    int versions = 1;
    std::string title;
    bool key = true;
    // Empty stands for "no separate key file". The option refuses an empty name, so the two cases
    // cannot be confused.
    std::string keyFile;
    // The switch and the address are kept apart until the options are filled in, so --qr and
    // --page-address may come in either order.
    bool codes = true;
    std::string pageAddress = project::kPageAddress;

    // The index is not advanced by the loop alone: an option whose value is the next argument uses
    // that one up too, as -o does below.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // The default address is the build's, known only when the program runs.
            std::string help = HelpText("worksheet", kWorksheetDetails);
            // The 6 is the length of "{page}". The placeholder has to be in the text HelpText
            // returns: find would otherwise give npos, and replace throws std::out_of_range for
            // that position.
            help.replace(help.find("{page}"), 6, project::kPageAddress);
            std::fputs(help.c_str(), stdout);
            return 0;
        }
        if (IsValueOption(arg, "--count")) {
            const std::optional<std::string> value = OptionValue(args, i, "--count");
            count = value ? ParseCount(*value) : std::nullopt;
            if (!count) {
                // A refused value is quoted back: --count 101 ends the message with ", not '101'".
                // When the value is missing, that tail is empty.
                return WorksheetUsageError("--count needs a whole number from 1 to 100"
                    + (value ? ", not '" + *value + "'" : std::string()));
            }
        } else if (IsValueOption(arg, "--seed")) {
            const std::optional<std::string> value = OptionValue(args, i, "--seed");
            // The upper limit is 2^64 - 1, the largest std::uint64_t, so the whole range of seeds
            // fits the variable without a further check here.
            const std::optional<std::uint64_t> parsed = value ? ParseWholeNumber(*value, 20) : std::nullopt;
            if (!parsed) {
                return WorksheetUsageError("--seed needs a whole number from 0 to 18446744073709551615"
                    + (value ? ", not '" + *value + "'" : std::string()));
            }
            seed = *parsed;
        } else if (IsValueOption(arg, "--lang")) {
            // Here a result means failure: the helper returns the error text, while the other
            // options return the value read.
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
        } else if (IsValueOption(arg, "--versions")) {
            const std::optional<std::string> value = OptionValue(args, i, "--versions");
            const std::optional<std::uint64_t> parsed = value ? ParseWholeNumber(*value, 2) : std::nullopt;
            // The range is tested on the 64-bit value, before it is narrowed to int.
            if (!parsed || *parsed < kMinVersions || *parsed > kMaxVersions) {
                return WorksheetUsageError("--versions needs a whole number from 1 to 10"
                    + (value ? ", not '" + *value + "'" : std::string()));
            }
            versions = static_cast<int>(*parsed);
        } else if (IsValueOption(arg, "--title")) {
            const std::optional<std::string> value = OptionValue(args, i, "--title");
            if (!value || !IsSheetTitle(*value)) {
                return WorksheetUsageError(
                    "--title needs a title of 1 to 120 bytes of UTF-8, without control characters");
            }
            title = *value;
        } else if (IsValueOption(arg, "--key")) {
            // A missing value goes straight into OnOff, so it gets the same message as a wrong
            // word.
            const std::optional<bool> parsed = OnOff(OptionValue(args, i, "--key"));
            if (!parsed) {
                return WorksheetUsageError("--key needs on or off");
            }
            // Whether this agrees with --key-file is checked after the loop, since that option may
            // still follow.
            key = *parsed;
        } else if (IsValueOption(arg, "--key-file")) {
            const std::optional<std::string> value = OptionValue(args, i, "--key-file");
            if (!value || value->empty()) {
                return WorksheetUsageError("--key-file needs a file name");
            }
            keyFile = *value;
        } else if (IsValueOption(arg, "--qr")) {
            const std::optional<bool> parsed = OnOff(OptionValue(args, i, "--qr"));
            if (!parsed) {
                return WorksheetUsageError("--qr needs on or off");
            }
            codes = *parsed;
        } else if (IsValueOption(arg, "--page-address")) {
            const std::optional<std::string> value = OptionValue(args, i, "--page-address");
            // The address is checked even when --qr off leaves it unused, so a wrong one is
            // refused either way.
            if (!value || !IsPageAddress(*value)) {
                return WorksheetUsageError("--page-address needs an http or https address of at most 256 "
                                           "characters, without '#', quotes or spaces");
            }
            pageAddress = *value;
        } else if (arg == "-o" || IsValueOption(arg, "--output")) {
            // The short form takes the next argument as it stands, even one that begins with a
            // dash. When -o comes last, i + 1 equals args.size() and the value is missing, so
            // nothing is read past the end.
            const std::optional<std::string> value = arg == "-o"
                ? (i + 1 < args.size() ? std::optional<std::string>(args[++i]) : std::nullopt)
                : OptionValue(args, i, "--output");
            if (!value || value->empty()) {
                return WorksheetUsageError("-o needs a file name");
            }
            output = *value;
        } else {
            // The size is tested first, so an empty argument is never indexed. "-x" is an unknown
            // option, while a lone "-" and an empty argument are unexpected arguments.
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
    // Only --key off conflicts: --key on beside --key-file is accepted and gives a separate key.
    if (!keyFile.empty() && !key) {
        return WorksheetUsageError("--key off and --key-file do not go together: choose one");
    }
    // Must follow the check for an empty output: without --key-file the name is empty, and two
    // empty names would count as the same file.
    if (keyFile == output) {
        return WorksheetUsageError("--key-file must name another file than -o");
    }

    // value_or evaluates its argument first, so the environment is consulted even when --lang was
    // given; the result is then dropped.
    const std::uint8_t chosenLanguage = language.value_or(LanguageFromEnvironment());
    TextTables tables;
    // Loaded before the sheet is made, so a language that cannot be used ends the command with
    // both files untouched.
    if (const auto error = LoadClassroomLanguage(chosenLanguage, tables)) {
        return WorksheetUsageError(*error);
    }
    WorksheetOptions options;
    options.count = *count;
    options.seed = seed;
    options.level = level;
    options.language = chosenLanguage;
    options.versions = versions;
    options.title = title;
    // The file name decides first, because key is still true by default when --key-file is given.
    // Without a file name, --key chooses between included and omitted.
    options.key = !keyFile.empty() ? AnswerKey::Separate : (key ? AnswerKey::Included : AnswerKey::Omitted);
    // There is no separate option for the codes: --qr off is passed on as an empty address.
    options.pageAddress = codes ? pageAddress : std::string();
    // Sheet and key are both complete in memory before the first file is written.
    const WorksheetFiles files = MakeWorksheet(options, tables);
    // The key first: a sheet whose key could not be written is not handed out.
    if (!keyFile.empty() && !WriteOutputFile("worksheet", keyFile, files.key)) {
        // Leaves before the sheet's file is touched.
        return kOutputNotWritten;
    }
    // A failed key has already returned, so this status depends on the sheet alone.
    return WriteOutputFile("worksheet", output, files.sheet) ? 0 : kOutputNotWritten;
}

} // namespace quadrivia::cli
