/*
 * Holds the one language state the web functions share and adapts their C strings: a null argument
 * reads as empty text, and a result is moved into the caller's buffer, whose pointer stays good
 * until that buffer is next written.
 */
#include "web_shared.h"

#include "localisation/languages.h"
#include "solver/solution_output.h"
#include "solver/solution_texts.h"

#include <cstddef>

namespace quadrivia::web
{

WebLanguages& Languages()
{
    static WebLanguages languages;
    return languages;
}

std::string_view View(const char* text)
{
    return text == nullptr ? std::string_view() : std::string_view(text);
}

std::optional<std::uint8_t> AvailableLanguage(const char* code)
{
    const std::optional<std::uint8_t> language = LanguageFromCode(View(code));
    if (!language) {
        return std::nullopt;
    }
    // An empty `loaded` never equals a language that was found, so with no file loaded only the
    // built-in ones pass.
    if (HasBuiltInWindowWords(*language) || Languages().loaded == language) {
        return language;
    }
    return std::nullopt;
}

std::optional<std::array<int, 3>> Positions(const char* a, const char* b, const char* c, std::string* error)
{
    std::array<int, 3> positions {};
    if (auto message = PositionsFromTexts({ View(a), View(b), View(c) }, positions)) {
        if (error != nullptr) {
            *error = std::move(*message);
        }
        return std::nullopt;
    }
    return positions;
}

std::string CaptionText(std::string_view caption)
{
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A single "&" at the very end has nothing to keep and is dropped: "A&&B&" gives "A&B".
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;
        } else if (caption[i] == '&') {
            continue;
        }
        out += caption[i];
    }
    return out;
}

const char* Keep(std::string& buffer, std::string text)
{
    buffer = std::move(text);
    return buffer.c_str();
}

} // namespace quadrivia::web
