#pragma once
// Reading a whole number that a person typed, as the command-line tool and the web page both
// read a count or a seed: decimal digits and nothing else.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quadrivia
{

// A whole number written in at most `maxDigits` decimal digits and nothing else (no sign, no
// blank), that fits in 64 bits; std::nullopt otherwise. Leading zeros count as digits.
std::optional<std::uint64_t> ParseWholeNumber(std::string_view text, std::size_t maxDigits);

} // namespace quadrivia
