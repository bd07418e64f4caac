#pragma once
// The five solution texts as the command-line tool's solve prints them and the web page reads
// them, and the coefficients as a person types them, with the same messages everywhere: the
// page is checked against the tool byte for byte, so both are made here once.
#include "solver/solution_texts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia
{

// Valid UTF-8 as a JSON string: quotes, backslashes and control characters escaped, the rest
// as it is.
std::string JsonString(std::string_view utf8);

// The five texts in UTF-8, in the order solve prints them: the value of a, the equation, the
// discriminant, the solution sets of > 0 and of < 0.
std::array<std::string, 5> SolutionLines(const SolutionTexts& texts);

// One line each, every one ended by "\n".
std::string SolutionTextOutput(const SolutionTexts& texts);

// One JSON object on one line, ended by "\n", with the keys "value_a", "equation",
// "discriminant", "greater" and "less".
std::string SolutionJsonOutput(const SolutionTexts& texts);

// The spin-button positions of the coefficient texts A, B and C into `positions`; the message
// for the first text that is not a multiple of 0.01 between -6 and 6.
std::optional<std::string> PositionsFromTexts(
    const std::array<std::string_view, 3>& texts, std::array<int, 3>& positions);

} // namespace quadrivia
