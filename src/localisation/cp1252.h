#pragma once
// Every text the program stores is Windows-1252 bytes; the desktop and the terminal speak
// UTF-8. These two functions are the only bridge between them.
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia
{

// Each byte becomes its Unicode character. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, so that a
// translator's file survives a round trip byte for byte.
std::string Cp1252ToUtf8(std::string_view bytes);

// std::nullopt when the text is not valid UTF-8 or holds a character with no Windows-1252 form.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Unicode code point of one Windows-1252 byte.
char32_t Cp1252ToCodePoint(unsigned char byte);

// The code points of a UTF-8 text; std::nullopt when it is not valid UTF-8 (a stray or missing
// continuation byte, an overlong form, a surrogate, a point beyond U+10FFFF).
std::optional<std::u32string> Utf8CodePoints(std::string_view text);

} // namespace quadrivia
