#pragma once
// The languages the program speaks, one row each: the index the program knows it by, its code,
// its names, where its window words come from (built in, or the language file we ship for it)
// and the locales that ask for it at start-up. The locale table, the start-up's fixed file
// names, --lang of the command-line tool and the web module's list of languages are all read
// from this one table, so a new language is one row here plus its data (its column of the
// classroom's sentences and of the windows' own words, its language file and help book).
#include "localisation/words.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quadrivia
{

// LanguageIndex values that ask, during start-up, for a language file by its fixed name; the
// start-up turns each into Loaded (the file accepted) or English before any text is shown.
enum LocaleRequest : std::uint8_t { SpanishRequest = 4, PortugueseRequest = 5, GermanRequest = 6 };

// A locale that asks for a language: its Windows identifier (primary language in the low 10
// bits, sub-language in the next 6) and the language-region tag that names it where locales
// are named by tags ("it_CH"); no tag for an identifier a tag cannot tell apart from another
// (Spain's traditional sort order).
struct LanguageLocale {
    std::uint32_t id;
    std::string_view tag;
};

struct Language {
    // LanguageIndex: a built-in column (Italian, English, French) or a start-up request.
    std::uint8_t index;
    // As --lang, the html lang attribute and the web module write it.
    std::string_view code;
    // The language's name in English, as the command-line tool's help names it.
    std::string_view englishName;
    // The language's name in itself (UTF-8), as a menu of languages shows it.
    std::string_view ownName;
    // The fixed name of the language file we ship for it (Windows-1252 bytes, no directory);
    // empty when its window words are built in.
    std::string_view fileName;
    // The item of the window's language menu that names a built-in language, with its caption
    // in that language's own column; the shipped ones are the menu's loaded-language item.
    std::optional<Menu> menuItem;
    std::span<const LanguageLocale> locales;

    constexpr bool builtIn() const { return fileName.empty(); }
};

// Every language, in the order of their indices (Italian, English, French, then the shipped
// ones), as menus and help texts list them.
std::span<const Language> LanguageTable();

// The language of an index, or of a code exactly; nullptr when there is none.
const Language* FindLanguage(std::uint8_t index);
const Language* FindLanguageByCode(std::string_view code);

// The code of the language, "it", "en", "fr", "es", "pt" or "de"; English for any other index.
std::string_view LanguageCode(std::uint8_t language);

// The language index of one of those codes exactly; std::nullopt for anything else.
std::optional<std::uint8_t> LanguageFromCode(std::string_view code);

// Whether the window's own words in the language are built in (Italian, English, French); the
// others quote them from that language's file, loaded into the tables' loaded column.
bool HasBuiltInWindowWords(std::uint8_t language);

// The text-table column that holds the window's words for the language: its own column when
// they are built in, else the loaded language file's.
std::uint8_t WindowWordsColumn(std::uint8_t language);

// The fixed file name of a start-up request (a shipped language's index); std::nullopt for any
// other value.
std::optional<std::string_view> LocaleLanguageFileName(std::uint8_t languageIndex);

} // namespace quadrivia
