#pragma once
// What the commands that take the coefficients A B C (solve, explain, plot) read from their arguments
// the same way, with the same messages.
#include "cli_commands.h"
#include "localisation/text_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia::cli
{

// Says "quadrivia-cli COMMAND: MESSAGE" and where to find help on standard error; returns the
// usage-error status, 2.
int UsageError(std::string_view command, const std::string& message);

// Without --lang the language follows the locale variables, the first of LC_ALL, LC_MESSAGES
// and LANG that is set: Italian, French, anything else English.
std::uint8_t LanguageFromEnvironment();

// A help text with the languages filled in from the table of languages, so that a new language
// reaches every command's help: "{codes|}" becomes "it|en|fr|es|pt|de", "{codes,}" "it, en, fr,
// es, pt or de", "{names,}" "Italian, English, French, Spanish, Portuguese or German", each
// also as "{built-in ...}" for Italian, English and French alone; "{shipped names}" becomes
// "Spanish, Portuguese and German" and "{shipped files}" the names of their language files.
// Any other braces are kept as they are.
std::string WithLanguages(std::string_view text);

// Reads the --lang option found at args[i] (see IsValueOption) into `language`; the usage error
// when its value is missing or names no language we have. `shipped` also takes the languages of
// the language files we ship (es, pt, de), for the commands that write for the classroom.
std::optional<std::string> ReadLanguageOption(
    const Args& args, std::size_t& i, std::optional<std::uint8_t>& language, bool shipped = false);

// The language file of a shipped classroom language (Spanish, Portuguese, German) loaded into
// the tables' loaded column, found as the program's start-up finds it: the working folder
// first, then the data folder installed beside this program. Nothing to do for a built-in
// language. The message when it cannot be found or used: the documents then quote no window
// words at all rather than English ones.
// What the help of explain and worksheet says about the languages from files (a macro, so that
// it joins the help's other string literals; WithLanguages fills in the languages).
#define QUADRIVIA_CLI_LANGUAGE_FILE_RULE                                                                     \
    "{shipped names} quote the window's own words from the language file the\n"                              \
    "program ships for them ({shipped files}), found\n"                                                      \
    "as the program finds it at start: in the working folder first, so a school's own\n"                     \
    "corrected file wins, then in the program's data folder (../share/quadrivia/lang from\n"                 \
    "the program's folder). When the file is in neither, or cannot be used, nothing is\n"                    \
    "written and the exit status is 2.\n"
std::optional<std::string> LoadClassroomLanguage(std::uint8_t language, TextTables& tables);

// Whether `arg` is the option `name` with its value, written "NAME VALUE" or "NAME=VALUE".
bool IsValueOption(std::string_view arg, std::string_view name);

// The value of the option IsValueOption found at args[i]: what follows "=", else the next
// argument (and i moves past it); std::nullopt when the next argument is missing.
std::optional<std::string> OptionValue(const Args& args, std::size_t& i, std::string_view name);

// The three coefficients A B C among the positional arguments, as a person types them.
class CoefficientArgs
{
public:
    // An argument the command did not take as one of its options: the error for an unknown
    // option or a fourth coefficient; otherwise it is kept as the next coefficient.
    std::optional<std::string> Add(std::string_view arg);

    // The error when fewer than three were given.
    std::optional<std::string> MissingError() const;

    // The spin-button positions of A, B and C into `positions`; the error when fewer than three
    // were given, else for the first text that is not a multiple of 0.01 between -6 and 6.
    std::optional<std::string> Positions(std::array<int, 3>& positions) const;

private:
    std::array<std::string, 3> m_texts;
    std::size_t m_given = 0;
};

} // namespace quadrivia::cli
