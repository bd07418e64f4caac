#pragma once
// The About window's built-in text: 83 rows of Italian, English and French, as UTF-8 source
// text (the tables convert them to Windows-1252 once). Row 23 is the 60-dash separator, row 81
// is empty and row 82 (never shown) is three asterisks, in every language.
#include "localisation/words.h"

#include <array>
#include <cstddef>

namespace quadrivia
{

using AboutRow = WordRow;
const std::array<AboutRow, kAboutRows>& BuiltInAboutTexts();

} // namespace quadrivia
