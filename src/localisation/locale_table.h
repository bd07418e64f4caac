#pragma once
// The user's locale decides the first language: Italian, English and French have built-in
// tables, Spanish, Portuguese and German ask for a language file by its fixed name. Each
// language's locales are in the table of languages (languages.h), keyed by Windows locale
// identifiers (primary language in the low 10 bits, sub-language in the next 6), because that
// is how the languages were catalogued for translators; on systems that name locales by
// language-region tags we translate the tag first.
#include "localisation/languages.h"
#include "localisation/localisation_state.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quadrivia
{

// The identifier we fall back to when the system names no locale we know: English (US).
inline constexpr std::uint32_t kDefaultLocaleId = 0x0409;

// The Windows locale identifier of a language-region tag such as "it_CH" or "pt-BR" (as
// QLocale::name() or the LANG variable give it; an encoding or modifier after "." or "@" is
// ignored). std::nullopt for a tag we have no identifier for.
std::optional<std::uint32_t> LocaleIdFromTag(std::string_view tag);

// The language a whole locale identifier asks for, or std::nullopt when it is none of ours.
// The whole identifier is compared, so a non-default sort order matches nothing.
std::optional<std::uint8_t> LanguageForLocaleId(std::uint32_t localeId);

// Start-up step: replaces LanguageIndex by the locale's language when the locale is one of
// ours, and leaves it alone (English at start) otherwise.
void LanguageFromLocale(LocalisationState& state, std::uint32_t localeId);
void LanguageFromLocale(LocalisationState& state, std::string_view localeTag);

} // namespace quadrivia
