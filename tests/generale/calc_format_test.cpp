// The calculator's number texts.
#include "generale/calc_format.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace quadrivia
{
namespace
{

// One row of the table. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores only.
struct FormatCase {
    const char* name;
    Extended value;
    const char* text;
};
// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the row.
std::ostream& operator<<(std::ostream& out, const FormatCase& c)
{
    return out << c.name;
}

class CalcNumberText : public testing::TestWithParam<FormatCase>
{
};

// The comparison covers the whole string, so a leading blank, a sign or one digit too many fails
// the row.
TEST_P(CalcNumberText, IsExact)
{
    EXPECT_EQ(FormatCalcNumber(GetParam().value), GetParam().text);
}

// The rows pin both sides of each switch in the format. 2^-30 is about 9.3e-10: added to 5 it
// vanishes and gives "5", subtracted it leaves "4.9999999991". Ties go away from zero: 1/2048 is
// 0.00048828125, whose eleventh decimal 5 lifts the tenth from 2 to 3. The form is chosen from the
// value before rounding, so 999999.99999999999 stays in fixed form although it rounds to
// 1000000.0000000000.
const FormatCase kFormatCases[] = {
    { "Whole", 7.0L, "7" },
    { "NegativeWhole", -3.0L, "-3" },
    { "Zero", 0.0L, "0" },
    { "NegativeZero", -0.0L, "0" },
    { "TinyNegativeIsNoNegativeZero", -1e-7L, "0" },
    { "Half", 0.5L, "0.5000000000" },
    { "NegativeHalves", -2.5L, "-2.5000000000" },
    { "NegativeQuarter", -0.25L, "-0.2500000000" },
    { "ThirdAsFloat", static_cast<long double>(1.0f / 3.0f), "0.3333333433" },
    { "ExactTieRoundsAway", 1.0L / 2048.0L, "0.0004882813" },
    { "NegativeExactTieRoundsAway", -1.0L / 2048.0L, "-0.0004882813" },
    { "JustAboveWholeShowsNoDecimals", 5.0L + 0x1p-30L, "5" },
    { "JustBelowWholeShowsTenDecimals", 5.0L - 0x1p-30L, "4.9999999991" },
    { "RoundsUpToWholeWithDecimals", 0.99999999996L, "1.0000000000" },
    { "LargestFixed", 999999.0L, "999999" },
    { "FixedCarriesIntoMillion", 999999.99999999999L, "1000000.0000000000" },
    { "Million", 1000000.0L, " 1.00000000000000E+0006" },
    { "NegativeMillions", -2000000.0L, "-2.00000000000000E+0006" },
    { "Example", 1234567.0L, " 1.23456700000000E+0006" },
    { "ScientificCarry", 1e7L - 1e-9L, " 1.00000000000000E+0007" },
    { "ScientificTieRoundsAway", 1000000000000005.0L, " 1.00000000000001E+0015" },
    { "TenPow20AsFloat", static_cast<long double>(1e20f), " 1.00000002004088E+0020" },
    { "LargestFloat", static_cast<long double>(std::numeric_limits<float>::max()),
        " 3.40282346638529E+0038" },
    { "Largest80Bit", ExtendedConstant(0xFFFFFFFFFFFFFFFFu, 16383 - 63), " 1.18973149535723E+4932" },
    { "SmallestFloatIsZero", static_cast<long double>(std::numeric_limits<float>::denorm_min()), "0" },
    { "Infinity", std::numeric_limits<long double>::infinity(), "INF" },
    { "NegativeInfinity", -std::numeric_limits<long double>::infinity(), "-INF" },
    { "NotANumber", std::numeric_limits<long double>::quiet_NaN(), "NAN" },
};

INSTANTIATE_TEST_SUITE_P(CalcFormat, CalcNumberText, testing::ValuesIn(kFormatCases),
    [](const auto& info) { return std::string(info.param.name); });

// The 23 are one place for blank or minus, a digit, the point, 14 decimals, "E", the exponent's
// sign and four exponent digits.
TEST(CalcFormat, ExponentFormIsAlways23Characters)
{
    // Growing by a factor instead of a fixed step covers exponents of one to four digits in about
    // 145 rounds.
    for (long double v = 1e6L; v < 1e4900L; v *= 7.77e33L) {
        // The cast only serves the failure text; beyond the range of double it prints inf.
        EXPECT_EQ(FormatCalcNumber(v).size(), 23u) << static_cast<double>(v);
        EXPECT_EQ(FormatCalcNumber(-v).size(), 23u) << static_cast<double>(v);
    }
}

} // namespace
} // namespace quadrivia
