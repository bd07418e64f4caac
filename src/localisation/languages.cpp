#include "localisation/languages.h"

#include <algorithm>
#include <array>

namespace quadrivia
{
namespace
{

// The locales of each language. Not every region of a language is one of them: English in
// Jamaica (0x2009) and French in Monaco (0x180C) start in English, as a locale of a language we
// do not speak does (locale_table.cpp names their tags).
constexpr std::array kItalianLocales = {
    LanguageLocale { 0x0410, "it_IT" },
    LanguageLocale { 0x0810, "it_CH" },
};

constexpr std::array kEnglishLocales = {
    LanguageLocale { 0x0409, "en_US" },
    LanguageLocale { 0x0809, "en_GB" },
    LanguageLocale { 0x0C09, "en_AU" },
    LanguageLocale { 0x1009, "en_CA" },
    LanguageLocale { 0x1409, "en_NZ" },
    LanguageLocale { 0x1809, "en_IE" },
    LanguageLocale { 0x1C09, "en_ZA" },
};

constexpr std::array kFrenchLocales = {
    LanguageLocale { 0x040C, "fr_FR" },
    LanguageLocale { 0x080C, "fr_BE" },
    LanguageLocale { 0x0C0C, "fr_CA" },
    LanguageLocale { 0x100C, "fr_CH" },
    LanguageLocale { 0x140C, "fr_LU" },
};

// Spain has two identifiers that differ only in the sort order; a tag cannot say which, so it
// names the modern one.
constexpr std::array kSpanishLocales = {
    LanguageLocale { 0x040A, "" },
    LanguageLocale { 0x080A, "es_MX" },
    LanguageLocale { 0x0C0A, "es_ES" },
    LanguageLocale { 0x100A, "es_GT" },
    LanguageLocale { 0x140A, "es_CR" },
    LanguageLocale { 0x180A, "es_PA" },
    LanguageLocale { 0x1C0A, "es_DO" },
    LanguageLocale { 0x200A, "es_VE" },
    LanguageLocale { 0x240A, "es_CO" },
    LanguageLocale { 0x280A, "es_PE" },
    LanguageLocale { 0x2C0A, "es_AR" },
    LanguageLocale { 0x300A, "es_EC" },
    LanguageLocale { 0x340A, "es_CL" },
    LanguageLocale { 0x380A, "es_UY" },
    LanguageLocale { 0x3C0A, "es_PY" },
    LanguageLocale { 0x400A, "es_BO" },
    LanguageLocale { 0x440A, "es_SV" },
    LanguageLocale { 0x480A, "es_HN" },
    LanguageLocale { 0x4C0A, "es_NI" },
    LanguageLocale { 0x500A, "es_PR" },
};

constexpr std::array kPortugueseLocales = {
    LanguageLocale { 0x0416, "pt_BR" },
    LanguageLocale { 0x0816, "pt_PT" },
};

constexpr std::array kGermanLocales = {
    LanguageLocale { 0x0407, "de_DE" },
    LanguageLocale { 0x0807, "de_CH" },
    LanguageLocale { 0x0C07, "de_AT" },
    LanguageLocale { 0x1007, "de_LU" },
    LanguageLocale { 0x1407, "de_LI" },
};

// The shipped files' names hold the single Windows-1252 bytes of their letters: ñ is 0xF1 and
// ê 0xEA (startup_files.h says how such a name is found on disk).
constexpr std::array kLanguages = {
    Language { .index = Italian,
        .code = "it",
        .englishName = "Italian",
        .ownName = "Italiano",
        .fileName = "",
        .menuItem = Menu::Italiano1,
        .locales = kItalianLocales },
    Language { .index = English,
        .code = "en",
        .englishName = "English",
        .ownName = "English",
        .fileName = "",
        .menuItem = Menu::Inglese1,
        .locales = kEnglishLocales },
    Language { .index = French,
        .code = "fr",
        .englishName = "French",
        .ownName = "Français",
        .fileName = "",
        .menuItem = Menu::Francese1,
        .locales = kFrenchLocales },
    Language { .index = SpanishRequest,
        .code = "es",
        .englishName = "Spanish",
        .ownName = "Español",
        .fileName = "qdvespa\xF1ol.lng",
        .menuItem = std::nullopt,
        .locales = kSpanishLocales },
    Language { .index = PortugueseRequest,
        .code = "pt",
        .englishName = "Portuguese",
        .ownName = "Português",
        .fileName = "qdvportugu\xEAs.lng",
        .menuItem = std::nullopt,
        .locales = kPortugueseLocales },
    Language { .index = GermanRequest,
        .code = "de",
        .englishName = "German",
        .ownName = "Deutsch",
        .fileName = "qdvdeutsch.lng",
        .menuItem = std::nullopt,
        .locales = kGermanLocales },
};

// What the rest of the program takes for granted of the table: the built-in languages are
// exactly the text tables' built-in columns; a shipped language asks for its file by an index
// past the loaded column, with a name the language-file check accepts; indices, codes, locale
// identifiers and tags each name one language.
consteval bool TableIsConsistent()
{
    std::size_t builtIn = 0;
    for (std::size_t k = 0; k < kLanguages.size(); ++k) {
        const Language& row = kLanguages[k];
        if (row.code.size() != 2 || row.englishName.empty() || row.ownName.empty()) {
            return false;
        }
        if (k > 0 && row.index <= kLanguages[k - 1].index) {
            return false;
        }
        if (row.builtIn() != row.menuItem.has_value()) {
            return false;
        }
        if (row.builtIn()) {
            if (row.index != builtIn++) {
                return false;
            }
        } else if (row.index <= Loaded || !row.fileName.ends_with(".lng")
            || row.fileName.find_first_of("/\\:") != std::string_view::npos) {
            return false;
        }
        for (std::size_t j = 0; j < k; ++j) {
            if (kLanguages[j].code == row.code) {
                return false;
            }
            for (const LanguageLocale& mine : row.locales) {
                for (const LanguageLocale& theirs : kLanguages[j].locales) {
                    if (mine.id == theirs.id || (!mine.tag.empty() && mine.tag == theirs.tag)) {
                        return false;
                    }
                }
            }
        }
    }
    return builtIn == kBuiltInLanguages;
}
static_assert(TableIsConsistent(), "a language row out of order, repeated, or with an impossible field");

} // namespace

std::span<const Language> LanguageTable()
{
    return kLanguages;
}

const Language* FindLanguage(std::uint8_t index)
{
    const auto found = std::find_if(
        kLanguages.begin(), kLanguages.end(), [&](const Language& l) { return l.index == index; });
    return found == kLanguages.end() ? nullptr : &*found;
}

const Language* FindLanguageByCode(std::string_view code)
{
    const auto found = std::find_if(
        kLanguages.begin(), kLanguages.end(), [&](const Language& l) { return l.code == code; });
    return found == kLanguages.end() ? nullptr : &*found;
}

std::string_view LanguageCode(std::uint8_t language)
{
    const Language* found = FindLanguage(language);
    return found ? found->code : FindLanguage(English)->code;
}

std::optional<std::uint8_t> LanguageFromCode(std::string_view code)
{
    const Language* found = FindLanguageByCode(code);
    if (found == nullptr) {
        return std::nullopt;
    }
    return found->index;
}

bool HasBuiltInWindowWords(std::uint8_t language)
{
    const Language* found = FindLanguage(language);
    return found != nullptr && found->builtIn();
}

std::uint8_t WindowWordsColumn(std::uint8_t language)
{
    return HasBuiltInWindowWords(language) ? language : static_cast<std::uint8_t>(Loaded);
}

std::optional<std::string_view> LocaleLanguageFileName(std::uint8_t languageIndex)
{
    const Language* found = FindLanguage(languageIndex);
    if (found == nullptr || found->builtIn()) {
        return std::nullopt;
    }
    return found->fileName;
}

} // namespace quadrivia
