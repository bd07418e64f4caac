#pragma once
// The About window's built-in text: 83 rows of Italian, English and French, as UTF-8 source
// text (the tables convert them to Windows-1252 once). Row 23 is the 60-dash separator, row 81
// is empty and row 82 (never shown) is three asterisks, in every language.
#include <array>
#include <cstddef>

namespace quadrivia
{

using AboutRow = std::array<const char*, 3>; // Italian, English, French
const std::array<AboutRow, 83>& BuiltInAboutTexts();

} // namespace quadrivia
