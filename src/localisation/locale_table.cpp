#include "localisation/locale_table.h"

#include <algorithm>
#include <array>
#include <string>

namespace quadrivia
{
namespace
{

// Tags of locales that are none of our languages' (languages.h lists those), named so that
// they reach the identifier lookup and are turned away there, like any other locale.
constexpr std::array kOtherTags = {
    LanguageLocale { 0x2009, "en_JM" },
    LanguageLocale { 0x180C, "fr_MC" },
    LanguageLocale { 0x0413, "nl_NL" },
};

struct FoundLocale {
    const Language* language = nullptr;
    const LanguageLocale* locale = nullptr;
};

// The first locale of our languages that `matches`, with its language; nothing found when none.
template <typename Matches> FoundLocale FindLocale(Matches matches)
{
    for (const Language& language : LanguageTable()) {
        const auto found = std::find_if(language.locales.begin(), language.locales.end(), matches);
        if (found != language.locales.end()) {
            return { &language, &*found };
        }
    }
    return {};
}

} // namespace

std::optional<std::uint32_t> LocaleIdFromTag(std::string_view tag)
{
    // "pt_BR.UTF-8@euro" and "pt-BR" name the same language and region.
    tag = tag.substr(0, tag.find_first_of(".@"));
    std::string normal(tag);
    std::replace(normal.begin(), normal.end(), '-', '_');
    // A tag that is empty names nothing, not the locales that have no tag.
    const auto matches = [&](const LanguageLocale& l) { return !l.tag.empty() && l.tag == normal; };
    if (const FoundLocale found = FindLocale(matches); found.locale != nullptr) {
        return found.locale->id;
    }
    const auto other = std::find_if(kOtherTags.begin(), kOtherTags.end(), matches);
    if (other == kOtherTags.end()) {
        return std::nullopt;
    }
    return other->id;
}

std::optional<std::uint8_t> LanguageForLocaleId(std::uint32_t localeId)
{
    const FoundLocale found = FindLocale([&](const LanguageLocale& l) { return l.id == localeId; });
    if (found.language == nullptr) {
        return std::nullopt;
    }
    return found.language->index;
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
