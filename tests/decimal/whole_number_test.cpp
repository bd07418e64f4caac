// Reading a typed whole number: what is refused, the 64-bit and digit-count edges, and agreement
// with the standard library's reading on random numbers, spelled with and without leading zeros.
#include "decimal/whole_number.h"

#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace quadrivia
{
namespace
{

struct WholeCase {
    const char* name;
    const char* text;
    std::size_t maxDigits;
    std::optional<std::uint64_t> value;
};

class WholeNumberTable : public testing::TestWithParam<WholeCase>
{
};

TEST_P(WholeNumberTable, Reads)
{
    EXPECT_EQ(ParseWholeNumber(GetParam().text, GetParam().maxDigits), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, WholeNumberTable,
    testing::Values(WholeCase { "Empty", "", 20, std::nullopt }, WholeCase { "Zero", "0", 1, 0 },
        WholeCase { "LeadingZerosCount", "007", 2, std::nullopt }, WholeCase { "LeadingZeros", "007", 3, 7 },
        WholeCase { "Largest", "18446744073709551615", 20, UINT64_MAX },
        WholeCase { "OnePastTheLargest", "18446744073709551616", 20, std::nullopt },
        WholeCase { "FarPastTheLargest", "99999999999999999999", 20, std::nullopt },
        WholeCase { "TooManyDigits", "1000", 3, std::nullopt }, WholeCase { "Plus", "+5", 20, std::nullopt },
        WholeCase { "Minus", "-5", 20, std::nullopt }, WholeCase { "Blank", " 5", 20, std::nullopt },
        WholeCase { "TrailingBlank", "5 ", 20, std::nullopt }, WholeCase { "Point", "5.0", 20, std::nullopt },
        WholeCase { "Hex", "0x10", 20, std::nullopt }, WholeCase { "Exponent", "1e3", 20, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

// Random magnitudes across the whole 64-bit range, compared with std::from_chars, which knows
// nothing of our digit limit: the limit is checked apart, with zeros in front.
TEST(WholeNumber, AgreesWithTheStandardReadingAcrossTheRange)
{
    std::mt19937_64 random(20270103);
    for (int k = 0; k < 20000; ++k) {
        const std::uint64_t value = random() >> (random() % 64);
        const std::string text = std::to_string(value);
        std::uint64_t expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        EXPECT_EQ(ParseWholeNumber(text, 20), expected) << text;
        EXPECT_EQ(ParseWholeNumber(text, text.size()), expected) << text;
        EXPECT_EQ(ParseWholeNumber(text, text.size() - 1), std::nullopt) << text;
        const std::string padded = std::string(random() % 4, '0') + text;
        EXPECT_EQ(ParseWholeNumber(padded, padded.size()), expected) << padded;
        // One character that is not a digit, anywhere, refuses the whole text.
        std::string spoiled = text;
        const char* const kNotDigits = " +-.,/:aZ";
        spoiled.insert(random() % (spoiled.size() + 1), 1, kNotDigits[random() % 9]);
        EXPECT_EQ(ParseWholeNumber(spoiled, 21), std::nullopt) << spoiled;
    }
}

} // namespace
} // namespace quadrivia
