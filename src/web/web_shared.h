#pragma once
// What the web module's functions share: the one extra language the page has loaded, and the
// small helpers every function uses to read its arguments and hand back its text.
#include "localisation/text_tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia::web
{

// The one extra language, as the desktop window keeps it: the tables with the loaded column
// filled from its file, and which classroom language that file is.
struct WebLanguages {
    TextTables tables;
    std::optional<std::uint8_t> loaded; // SpanishRequest, PortugueseRequest or GermanRequest
    std::vector<std::string> lines; // the loaded file's lines, for its About page
};

WebLanguages& Languages();

std::string_view View(const char* text);

// A language code the functions take now: the built-in three always, a shipped one only while
// its file is the loaded language.
std::optional<std::uint8_t> AvailableLanguage(const char* code);

// The three coefficients as slider positions; the reason in `error` (when given) if they are not.
std::optional<std::array<int, 3>> Positions(const char* a, const char* b, const char* c, std::string* error);

// A caption as the menu shows it: the "&" before an access key dropped, "&&" read as "&".
std::string CaptionText(std::string_view caption);

// Keeps `text` in `buffer`, which outlives the call, and returns its bytes for the page.
const char* Keep(std::string& buffer, std::string text);

} // namespace quadrivia::web
