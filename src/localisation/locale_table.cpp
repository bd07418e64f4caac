#include "localisation/locale_table.h"

#include <algorithm>
#include <array>
#include <string>

namespace quadrivia
{
namespace
{

struct TagId {
    std::string_view tag;
    std::uint32_t id;
};

// Language-region tags and their Windows identifiers. Spain has two identifiers that differ
// only in the sort order; a tag cannot say which, so it takes the modern one. A few locales
// outside our languages are listed too, so that their tags reach the identifier table and are
// turned away there, like any other locale.
constexpr std::array kTags = {
    TagId { "it_IT", 0x0410 },
    TagId { "it_CH", 0x0810 },

    TagId { "en_US", 0x0409 },
    TagId { "en_GB", 0x0809 },
    TagId { "en_AU", 0x0C09 },
    TagId { "en_CA", 0x1009 },
    TagId { "en_NZ", 0x1409 },
    TagId { "en_IE", 0x1809 },
    TagId { "en_ZA", 0x1C09 },
    TagId { "en_JM", 0x2009 },

    TagId { "fr_FR", 0x040C },
    TagId { "fr_BE", 0x080C },
    TagId { "fr_CA", 0x0C0C },
    TagId { "fr_CH", 0x100C },
    TagId { "fr_LU", 0x140C },
    TagId { "fr_MC", 0x180C },

    TagId { "es_ES", 0x0C0A },
    TagId { "es_MX", 0x080A },
    TagId { "es_GT", 0x100A },
    TagId { "es_CR", 0x140A },
    TagId { "es_PA", 0x180A },
    TagId { "es_DO", 0x1C0A },
    TagId { "es_VE", 0x200A },
    TagId { "es_CO", 0x240A },
    TagId { "es_PE", 0x280A },
    TagId { "es_AR", 0x2C0A },
    TagId { "es_EC", 0x300A },
    TagId { "es_CL", 0x340A },
    TagId { "es_UY", 0x380A },
    TagId { "es_PY", 0x3C0A },
    TagId { "es_BO", 0x400A },
    TagId { "es_SV", 0x440A },
    TagId { "es_HN", 0x480A },
    TagId { "es_NI", 0x4C0A },
    TagId { "es_PR", 0x500A },

    TagId { "pt_BR", 0x0416 },
    TagId { "pt_PT", 0x0816 },

    TagId { "de_DE", 0x0407 },
    TagId { "de_CH", 0x0807 },
    TagId { "de_AT", 0x0C07 },
    TagId { "de_LU", 0x1007 },
    TagId { "de_LI", 0x1407 },

    TagId { "nl_NL", 0x0413 },
};

struct IdLanguage {
    std::uint32_t id;
    std::uint8_t language;
};

constexpr std::array kLanguages = {
    IdLanguage { 0x0410, Italian },
    IdLanguage { 0x0810, Italian },

    IdLanguage { 0x0409, English },
    IdLanguage { 0x0809, English },
    IdLanguage { 0x0C09, English },
    IdLanguage { 0x1009, English },
    IdLanguage { 0x1409, English },
    IdLanguage { 0x1809, English },
    IdLanguage { 0x1C09, English },

    IdLanguage { 0x040C, French },
    IdLanguage { 0x080C, French },
    IdLanguage { 0x0C0C, French },
    IdLanguage { 0x100C, French },
    IdLanguage { 0x140C, French },

    IdLanguage { 0x040A, SpanishRequest },
    IdLanguage { 0x080A, SpanishRequest },
    IdLanguage { 0x0C0A, SpanishRequest },
    IdLanguage { 0x100A, SpanishRequest },
    IdLanguage { 0x140A, SpanishRequest },
    IdLanguage { 0x180A, SpanishRequest },
    IdLanguage { 0x1C0A, SpanishRequest },
    IdLanguage { 0x200A, SpanishRequest },
    IdLanguage { 0x240A, SpanishRequest },
    IdLanguage { 0x280A, SpanishRequest },
    IdLanguage { 0x2C0A, SpanishRequest },
    IdLanguage { 0x300A, SpanishRequest },
    IdLanguage { 0x340A, SpanishRequest },
    IdLanguage { 0x380A, SpanishRequest },
    IdLanguage { 0x3C0A, SpanishRequest },
    IdLanguage { 0x400A, SpanishRequest },
    IdLanguage { 0x440A, SpanishRequest },
    IdLanguage { 0x480A, SpanishRequest },
    IdLanguage { 0x4C0A, SpanishRequest },
    IdLanguage { 0x500A, SpanishRequest },

    IdLanguage { 0x0416, PortugueseRequest },
    IdLanguage { 0x0816, PortugueseRequest },

    IdLanguage { 0x0407, GermanRequest },
    IdLanguage { 0x0807, GermanRequest },
    IdLanguage { 0x0C07, GermanRequest },
    IdLanguage { 0x1007, GermanRequest },
    IdLanguage { 0x1407, GermanRequest },
};

} // namespace

std::optional<std::uint32_t> LocaleIdFromTag(std::string_view tag)
{
    // "pt_BR.UTF-8@euro" and "pt-BR" name the same language and region.
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::string normal(tag);
    std::replace(normal.begin(), normal.end(), '-', '_');
    const auto found
        = std::find_if(kTags.begin(), kTags.end(), [&](const TagId& t) { return t.tag == normal; });
    if (found == kTags.end()) {
        return std::nullopt;
    }
    return found->id;
}

std::optional<std::uint8_t> LanguageForLocaleId(std::uint32_t localeId)
{
    const auto found = std::find_if(
        kLanguages.begin(), kLanguages.end(), [&](const IdLanguage& l) { return l.id == localeId; });
    if (found == kLanguages.end()) {
        return std::nullopt;
    }
    return found->language;
}

void LanguageFromLocale(LocalisationState& state, std::uint32_t localeId)
{
    if (const auto language = LanguageForLocaleId(localeId)) {
        state.LanguageIndex = *language;
    }
}

void LanguageFromLocale(LocalisationState& state, std::string_view localeTag)
{
    // A tag we cannot name ("C", "POSIX", a language of nobody's table) is no locale of ours;
    // English stays, exactly as for the identifier the system gives when it has none.
    if (const auto id = LocaleIdFromTag(localeTag)) {
        LanguageFromLocale(state, *id);
    }
}

} // namespace quadrivia
