/*
 * Turns the arguments and locale that several commands share into values, and their mistakes into
 * messages. A command walks its arguments with an index, asks IsValueOption about the current one,
 * and lets OptionValue or ReadLanguageOption fetch the value, which may move that index. What no
 * option claims goes to CoefficientArgs::Add, and Positions converts the three texts once the walk
 * is over. Where a function returns an optional message, an empty optional means success;
 * OptionValue is the exception, since its empty result means that the value is missing. The
 * language lists in messages and help texts come from LanguageTable through WithLanguages.
 */
#include "cli_args.h"

#include "localisation/lang_dirs.h"
#include "localisation/languages.h"
#include "localisation/localisation_state.h"
#include "localisation/startup.h"
#include "localisation/text_tables.h"
#include "solver/solution_output.h"
#include "solver/solution_texts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace quadrivia::cli
{
namespace
{

// "--json", "-h", "-o" are options; "-2", "-.5" and "-,5" are negative coefficients.
bool LooksLikeOption(std::string_view arg)
{
    // A lone "-" is too short to be an option, so it is kept as a coefficient text and left to the
    // conversion in Positions. "--5" is an option, because its second character is a dash and not
    // a digit.
    return arg.size() >= 2 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.'
        && arg[1] != ',';
}

// A locale name such as "it_IT.UTF-8", "fr", "fr_CA@euro" starts with its language code.
std::string_view LocaleLanguage(std::string_view locale)
{
    // Without a separator find_first_of gives npos and the whole name is kept, so "fr" stays "fr"
    // and "C.UTF-8" becomes "C".
    return locale.substr(0, locale.find_first_of("_-.@"));
}

// Shipped means every language of the table that is not built in, so BuiltIn and Shipped together
// make All.
enum class Which { All, BuiltIn, Shipped };

// One field of each language of `which`, in the table's order, `separator` between two and
// `last` between the last two: "it, en or fr" for the built-in codes with ", " and " or ".
std::string JoinLanguages(
    Which which, std::string_view Language::*field, std::string_view separator, std::string_view last)
{
    std::vector<std::string> parts;
    for (const Language& language : LanguageTable()) {
        if ((which == Which::BuiltIn && !language.builtIn())
            || (which == Which::Shipped && language.builtIn())) {
            continue;
        }
        // The file names are Windows-1252 bytes; help texts are UTF-8.
        parts.push_back(
            field == &Language::fileName ? DiskSpelling(language.*field) : std::string(language.*field));
    }
    std::string out;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) {
            // With two parts only `last` is used, and with a single part neither separator
            // appears.
            out += k + 1 == parts.size() ? last : separator;
        }
        out += parts[k];
    }
    return out;
}

} // namespace

std::string WithLanguages(std::string_view text)
{
    // Each key includes its closing brace, so no key is the beginning of another and their order
    // here does not matter. The character before that brace tells the "|" lists for syntax lines
    // from the ", " lists for sentences.
    const std::array<std::pair<std::string_view, std::string>, 8> fills = { {
        { "{codes|}", JoinLanguages(Which::All, &Language::code, "|", "|") },
        { "{codes,}", JoinLanguages(Which::All, &Language::code, ", ", " or ") },
        { "{names,}", JoinLanguages(Which::All, &Language::englishName, ", ", " or ") },
        { "{built-in codes|}", JoinLanguages(Which::BuiltIn, &Language::code, "|", "|") },
        { "{built-in codes,}", JoinLanguages(Which::BuiltIn, &Language::code, ", ", " or ") },
        { "{built-in names,}", JoinLanguages(Which::BuiltIn, &Language::englishName, ", ", " or ") },
        { "{shipped names}", JoinLanguages(Which::Shipped, &Language::englishName, ", ", " and ") },
        { "{shipped files}", JoinLanguages(Which::Shipped, &Language::fileName, ", ", ", ") },
    } };
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        const auto fill = std::find_if(fills.begin(), fills.end(),
            [&](const auto& f) { return text.substr(open).starts_with(f.first); });
        if (fill == fills.end()) {
            // Only the brace itself is copied and the scan resumes right after it, so "{x | x <
            // 1}" comes out unchanged and a placeholder directly behind a stray brace is still
            // filled in. Inserted text is not scanned again.
            out += '{';
            i = open + 1;
        } else {
            out += fill->second;
            i = open + fill->first.size();
        }
    }
    return out;
}

// The same order of variables the desktop uses to name the user's locale: the first one set
// and not empty wins.
std::uint8_t LanguageFromEnvironment()
{
    for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        // Only the built-in languages: a Spanish locale keeps the English it always had, and
        // --lang es asks for the shipped file by name.
        const std::optional<std::uint8_t> language = LanguageFromCode(LocaleLanguage(value));
        // The first variable with a value decides, even when its language is not one we can use:
        // LC_ALL=es_ES with LANG=it_IT gives English, not Italian.
        return language && HasBuiltInWindowWords(*language) ? *language : static_cast<std::uint8_t>(English);
    }
    return English;
}

int UsageError(std::string_view command, const std::string& message)
{
    // A string_view need not end in a zero byte, which "%s" requires, hence the copy.
    const std::string name(command);
    std::fprintf(stderr, "quadrivia-cli %s: %s\nTry 'quadrivia-cli %s --help'.\n", name.c_str(),
        message.c_str(), name.c_str());
    return 2;
}

bool IsValueOption(std::string_view arg, std::string_view name)
{
    // The character after the name must be "=" or the end, so "--language" is not taken for
    // "--lang". The size is compared first, which keeps the index within the argument.
    return arg.substr(0, name.size()) == name && (arg.size() == name.size() || arg[name.size()] == '=');
}

std::optional<std::string> OptionValue(const Args& args, std::size_t& i, std::string_view name)
{
    const std::string_view arg = args[i];
    if (arg.size() > name.size()) {
        // "--lang=" yields an empty text, which counts as a given value and not as a missing one.
        // This relies on IsValueOption having accepted the argument, so that the skipped character
        // is "=".
        return std::string(arg.substr(name.size() + 1));
    }
    if (i + 1 >= args.size()) {
        return std::nullopt;
    }
    // The next argument is taken whatever it looks like, even "--json". The index is left on the
    // value, and the caller's own increment then passes it.
    return args[++i];
}

std::optional<std::string> CoefficientArgs::Add(std::string_view arg)
{
    if (LooksLikeOption(arg)) {
        return "unknown option '" + std::string(arg) + "'";
    }
    if (m_given == m_texts.size()) {
        return "too many arguments: '" + std::string(arg) + "' after the three coefficients";
    }
    m_texts[m_given++] = std::string(arg);
    return std::nullopt;
}

std::optional<std::string> ReadLanguageOption(
    const Args& args, std::size_t& i, std::optional<std::uint8_t>& language, bool shipped)
{
    const std::string choices = WithLanguages(shipped ? "{codes,}" : "{built-in codes,}");
    const std::optional<std::string> value = OptionValue(args, i, "--lang");
    if (!value) {
        return "--lang needs a language: " + choices;
    }
    language = LanguageFromCode(*value);
    if (!language || (!shipped && !HasBuiltInWindowWords(*language))) {
        // "es" is a known code, so without `shipped` it has already been stored at this point;
        // clearing it keeps a refused language from reaching the caller.
        language.reset();
        return "unknown language '" + *value + "' for --lang: use " + choices;
    }
    return std::nullopt;
}

std::optional<std::string> LoadClassroomLanguage(std::uint8_t language, TextTables& tables)
{
    if (HasBuiltInWindowWords(language)) {
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path workingDir = std::filesystem::current_path(error);
    // The program's own folder from the kernel, not from argv[0], which the caller chooses.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    std::vector<std::filesystem::path> shipped;
    // read_symlink sets or clears `error` anew, so this tests the link alone. A failed
    // current_path only leaves the working folder empty.
    if (!error && program.has_parent_path()) {
        shipped.push_back(InstalledLanguageFolder(program.parent_path()));
    }
    LocalisationState state;
    state.LanguageIndex = language;
    const LanguageFileOutcome outcome = StartupLanguageLoad(state, workingDir, DiskFiles(), shipped);
    if (outcome.accepted()) {
        // The caller's tables are replaced only after the file was accepted; on failure they stay
        // as they were.
        tables = state.tables;
        return std::nullopt;
    }
    const std::string name = DiskSpelling(*LocaleLanguageFileName(language));
    if (outcome.verdict == LanguageFileVerdict::CannotOpen) {
        return "the language file " + name + " for --lang " + std::string(LanguageCode(language))
            + " is neither in the working folder nor in "
            + (shipped.empty() ? std::string("the program's data folder") : shipped.front().string());
    }
    return "the language file " + outcome.diskPath.string() + " for --lang "
        + std::string(LanguageCode(language)) + " cannot be used: " + outcome.reason();
}

std::optional<std::string> CoefficientArgs::MissingError() const
{
    // The count guards the slots: those not yet filled hold empty texts, which Positions must not
    // try to convert.
    if (m_given < m_texts.size()) {
        return "three coefficients A B C are needed, " + std::to_string(m_given) + " given";
    }
    return std::nullopt;
}

std::optional<std::string> CoefficientArgs::Positions(std::array<int, 3>& positions) const
{
    if (auto missing = MissingError()) {
        return missing;
    }
    return PositionsFromTexts({ m_texts[0], m_texts[1], m_texts[2] }, positions);
}

} // namespace quadrivia::cli
