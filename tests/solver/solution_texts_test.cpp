// The main window's five solution texts: a table of cases, the single-precision discriminant, the
// loaded language's words, and the number texts.
#include "localisation/cp1252.h"
#include "localisation/text_tables.h"
#include "solver/solution_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

// The tables are built once; every test reads them without changing them.
const TextTables& Tables()
{
    static const TextTables tables;
    return tables;
}

// Expected texts are written in readable UTF-8 here and compared after converting the
// program's Windows-1252 bytes, so a wrong byte shows up as a readable difference.
std::string Utf8(const std::string& cp1252)
{
    return Cp1252ToUtf8(cp1252);
}

SolutionTexts Solve(int pa, int pb, int pc, std::uint8_t language = Italian, float previousD = 0.0f)
{
    return ComputeSolutionTexts(InputFromPositions(pa, pb, pc), Tables(), language, previousD);
}

// ---------------------------------------------------------------------------------------------
// The five texts for the cases that settle every literal and blank.

struct SolutionCase {
    const char* name;
    int pa, pb, pc;
    std::uint8_t language;
    const char* label6;
    const char* panel1;
    const char* label7;
    const char* label4;
    const char* label5;
};

class SolutionTable : public testing::TestWithParam<SolutionCase>
{
};

TEST_P(SolutionTable, FiveTexts)
{
    const SolutionCase& c = GetParam();
    const SolutionTexts t = Solve(c.pa, c.pb, c.pc, c.language);
    EXPECT_EQ(Utf8(t.valueOfA), c.label6);
    EXPECT_EQ(Utf8(t.equation), c.panel1);
    EXPECT_EQ(Utf8(t.discriminantText), c.label7);
    EXPECT_EQ(Utf8(t.positiveSet), c.label4);
    EXPECT_EQ(Utf8(t.negativeSet), c.label5);
}

const SolutionCase kSolutionCases[] = {
    { "StartValuesItalian", 100, -200, -300, Italian, "  a = 1.0000  ", "y = 1.00 x² -2.00 x -3.00",
        "  D = 16.0000  ", "  ax² + bx + c > 0    per    x < -1.0000 ;  x > 3.0000  ",
        "  ax² + bx + c < 0    per      -1.0000 <  x  < 3.0000  " },
    { "StartValuesEnglish", 100, -200, -300, English, "  a = 1.0000  ", "y = 1.00 x² -2.00 x -3.00",
        "  D = 16.0000  ", "  ax² + bx + c > 0    for    x < -1.0000 ;  x > 3.0000  ",
        "  ax² + bx + c < 0    for      -1.0000 <  x  < 3.0000  " },
    { "StartValuesFrench", 100, -200, -300, French, "  a = 1.0000  ", "y = 1.00 x² -2.00 x -3.00",
        "  D = 16.0000  ", "  ax² + bx + c > 0    pour    x < -1.0000 ;  x > 3.0000  ",
        "  ax² + bx + c < 0    pour      -1.0000 <  x  < 3.0000  " },
    { "DoubleRootUpward", 100, -200, 100, Italian, "  a = 1.0000  ", "y = 1.00 x² -2.00 x  +1.00",
        "  D = 0.0000  ", "  ax² + bx + c > 0      per x <> 1.0000  ", "  ax² + bx + c < 0      mai  " },
    { "DoubleRootDownward", -100, 200, -100, Italian, "  a = -1.0000  ", "y = -1.00 x²  +2.00 x -1.00",
        "  D = 0.0000  ", "  ax² + bx + c > 0      mai  ", "  ax² + bx + c < 0      per x <> 1.0000  " },
    { "NoRootDownward", -100, 0, -100, Italian, "  a = -1.0000  ", "y = -1.00 x² -1.00", "  D = -4.0000  ",
        "  ax² + bx + c > 0      mai  ", "  ax² + bx + c < 0      sempre  " },
    { "NoRootUpwardFrench", 50, 200, 300, French, "  a = 0.5000  ", "y = 0.50 x²  +2.00 x  +3.00",
        "  D = -2.0000  ", "  ax² + bx + c > 0      toujour  ", "  ax² + bx + c < 0      jamais  " },
    { "ZeroRootFrenchDownward", -100, 200, 0, French, "  a = -1.0000  ", "y = -1.00 x²  +2.00 x ",
        "  D = 4.0000  ", "  ax² + bx + c > 0    pour      0.0000 <  x  < 2.0000  ",
        "  ax² + bx + c < 0    pour     x < 0.0000  ;  x > 2.0000  " },
    { "DoubleRootAtZero", 100, 0, 0, Italian, "  a = 1.0000  ", "y = 1.00 x² ", "  D = 0.0000  ",
        "  ax² + bx + c > 0      per x <> 0.0000  ", "  ax² + bx + c < 0      mai  " },
    { "DoubleRootAtZeroDownward", -100, 0, 0, Italian, "  a = -1.0000  ", "y = -1.00 x² ", "  D = 0.0000  ",
        "  ax² + bx + c > 0      mai  ", "  ax² + bx + c < 0      per x <> 0.0000  " },
    { "LinearRisingThroughZero", 0, 200, 0, Italian, "  a = 0.0000  ", "y =  +2.00 x ", "",
        "  bx + c > 0       per     x > 0.0000  ", "  bx + c < 0       per     x < 0.0000  " },
    { "LinearFallingThroughZero", 0, -200, 0, Italian, "  a = 0.0000  ", "y = -2.00 x ", "",
        "  bx + c > 0       per     x < 0.0000  ", "  bx + c < 0       per     x > 0.0000  " },
    { "LinearFallingEnglish", 0, -200, 300, English, "  a = 0.0000  ", "y = -2.00 x  +3.00", "",
        "  bx + c > 0       for     x < 1.5000  ", "  bx + c < 0       for     x > 1.5000  " },
    { "LinearRisingNegativeConstant", 0, 400, -300, Italian, "  a = 0.0000  ", "y =  +4.00 x -3.00", "",
        "  bx + c > 0       per     x > 0.7500  ", "  bx + c < 0       per     x < 0.7500  " },
    { "ConstantOnly", 0, 0, 300, Italian, "  a = 0.0000  ", "", "", "", "" },
    { "AllZero", 0, 0, 0, Italian, "  a = 0.0000  ", "", "", "", "" },
    { "OnlyQuadraticAndConstant", 600, 0, -600, Italian, "  a = 6.0000  ", "y = 6.00 x² -6.00",
        "  D = 144.0000  ", "  ax² + bx + c > 0    per    x < -1.0000 ;  x > 1.0000  ",
        "  ax² + bx + c < 0    per      -1.0000 <  x  < 1.0000  " },
    { "WidestDiscriminant", 600, 0, 600, Italian, "  a = 6.0000  ", "y = 6.00 x²  +6.00", "  D = -144.0000  ",
        "  ax² + bx + c > 0      sempre  ", "  ax² + bx + c < 0      mai  " },
    { "LongestPieces", -600, 600, 600, Italian, "  a = -6.0000  ", "y = -6.00 x²  +6.00 x  +6.00",
        "  D = 180.0000  ", "  ax² + bx + c > 0    per      -0.6180 <  x  < 1.6180  ",
        "  ax² + bx + c < 0    per     x < -0.6180  ;  x > 1.6180  " },
    // A root that single precision leaves a hair off zero, where the true root is 0.
    { "HairBelowZeroRoot", -1, 1, 0, Italian, "  a = -0.0100  ", "y = -0.01 x²  +0.01 x ", "  D = 0.0001  ",
        "  ax² + bx + c > 0    per      0.0000 <  x  < 1.0000  ",
        "  ax² + bx + c < 0    per     x < 0.0000  ;  x > 1.0000  " },
    // An exact decimal tie in the fifth decimal rounds away from zero.
    { "TieRoundsAwayFromZero", 0, 32, 17, Italian, "  a = 0.0000  ", "y =  +0.32 x  +0.17", "",
        "  bx + c > 0       per     x > -0.5313  ", "  bx + c < 0       per     x < -0.5313  " },
};

INSTANTIATE_TEST_SUITE_P(Cases, SolutionTable, testing::ValuesIn(kSolutionCases),
    [](const testing::TestParamInfo<SolutionCase>& info) { return info.param.name; });

TEST(SolutionTexts, TieCaseReallyIsATie)
{
    // Guards the row above: the stored root must be exactly -0.53125 for it to test the tie.
    const float b = CoefficientFromPosition(32);
    const float c = CoefficientFromPosition(17);
    const float r = static_cast<float>(-static_cast<long double>(c) / static_cast<long double>(b));
    EXPECT_EQ(r, -0.53125f);
}

TEST(SolutionTexts, HairBelowZeroCaseReallyIsNegative)
{
    // Guards the HairBelowZeroRoot row: single precision puts the smaller root below zero.
    const long double a = CoefficientFromPosition(-1);
    const long double b = CoefficientFromPosition(1);
    const float D = static_cast<float>(b * b);
    const float r1 = static_cast<float>((std::sqrt(static_cast<long double>(D)) - b) / (2.0L * a));
    EXPECT_LT(r1, 0.0f);
    EXPECT_EQ(FixedText(r1, 4), "0.0000");
}

// ---------------------------------------------------------------------------------------------
// Discriminant kept or recomputed.

TEST(SolutionTexts, DiscriminantIsKeptWhenAIsZero)
{
    EXPECT_EQ(Solve(0, 200, 0, Italian, 16.0f).Discriminant, 16.0f);
    EXPECT_EQ(Solve(0, 0, 300, Italian, -7.5f).Discriminant, -7.5f);
    EXPECT_EQ(Solve(100, -200, 100, Italian, 16.0f).Discriminant, 0.0f);
    EXPECT_EQ(Solve(100, -200, -300, Italian, 0.0f).Discriminant, 16.0f);
}

TEST(SolutionTexts, DiscriminantIsRoundedToSinglePrecision)
{
    // 0.03² - 4 · 0.01 · 0.02 in extended precision, stored as a float.
    const long double a = CoefficientFromPosition(1);
    const long double b = CoefficientFromPosition(3);
    const long double c = CoefficientFromPosition(2);
    const float expected = static_cast<float>(b * b - 4.0L * a * c);
    EXPECT_EQ(Solve(1, 3, 2).Discriminant, expected);
    EXPECT_EQ(Utf8(Solve(1, 3, 2).discriminantText), "  D = 0.0001  ");
}

// ---------------------------------------------------------------------------------------------
// Words from the tables, including a loaded language whose word cells are empty.

TEST(SolutionTexts, LoadedLanguageWithEmptyWordsLeavesThemOut)
{
    TextTables tables;
    std::array<std::string, kCommonRows> common {};
    std::array<std::string, kMenuRows> menu {};
    std::array<std::string, kLanguageColumns> caption {};
    tables.storeLoadedLanguage(common, menu, caption);

    const auto texts = [&](int pa, int pb, int pc) {
        return ComputeSolutionTexts(InputFromPositions(pa, pb, pc), tables, Loaded, 0.0f);
    };
    EXPECT_EQ(Utf8(texts(100, 0, 100).positiveSet),
        "  ax² + bx + c > 0      "
        "  ");
    EXPECT_EQ(Utf8(texts(100, 0, 100).negativeSet),
        "  ax² + bx + c < 0      "
        "  ");
    EXPECT_EQ(
        Utf8(texts(100, -200, -300).positiveSet), "  ax² + bx + c > 0        x < -1.0000 ;  x > 3.0000  ");
    EXPECT_EQ(Utf8(texts(0, 200, 0).positiveSet), "  bx + c > 0            x > 0.0000  ");
}

TEST(SolutionTexts, LoadedLanguageWordsAreUsedAsStored)
{
    TextTables tables;
    std::array<std::string, kCommonRows> common {};
    common[static_cast<std::size_t>(Common::ForWord)] = "para";
    common[static_cast<std::size_t>(Common::AlwaysWord)] = "siempre";
    common[static_cast<std::size_t>(Common::NeverWord)] = "nunca";
    tables.storeLoadedLanguage(common, {}, {});
    const auto t = ComputeSolutionTexts(InputFromPositions(100, -200, -300), tables, Loaded, 0.0f);
    EXPECT_EQ(Utf8(t.negativeSet), "  ax² + bx + c < 0    para      -1.0000 <  x  < 3.0000  ");
    const auto never = ComputeSolutionTexts(InputFromPositions(-100, 0, -100), tables, Loaded, 0.0f);
    EXPECT_EQ(Utf8(never.positiveSet), "  ax² + bx + c > 0      nunca  ");
    EXPECT_EQ(Utf8(never.negativeSet), "  ax² + bx + c < 0      siempre  ");
}

TEST(SolutionTexts, LongWordsAreNeverShortened)
{
    // A word of the full 60 characters beside a root of nine: the solution line keeps all of it.
    TextTables tables;
    std::array<std::string, kCommonRows> common {};
    common[static_cast<std::size_t>(Common::ForWord)] = std::string(80, 'w');
    tables.storeLoadedLanguage(common, {}, {});
    const auto t = ComputeSolutionTexts(InputFromPositions(-1, 600, 600), tables, Loaded, 0.0f);
    const std::string head
        = "  ax\xB2 + bx + c < 0    " + std::string(60, 'w') + "     x < -0.9983  ;  x > 600.99";
    EXPECT_EQ(t.negativeSet.substr(0, head.size()), head);
    EXPECT_EQ(t.negativeSet.size(), 22u + 60u + 9u + 7u + 9u + 8u + 2u);
}

TEST(SolutionTexts, EquationTextComesFromTheEditsNotTheNumbers)
{
    // The window's edits decide what the equation shows; the numbers only decide the signs
    // and which pieces appear.
    SolutionInput input;
    input.CoeffA = 1.0f;
    input.CoeffB = 2.0f;
    input.CoeffC = -3.0f;
    input.textA = "one";
    input.textB = "two";
    input.textC = "0123456789";
    const auto t = ComputeSolutionTexts(input, Tables(), Italian, 0.0f);
    EXPECT_EQ(Utf8(t.equation), "y = one x²  +two x 012345678"); // every piece cut to 9
}

// ---------------------------------------------------------------------------------------------
// Number texts.

struct NumberCase {
    float value;
    int decimals;
    const char* text;
};

class FixedTextTable : public testing::TestWithParam<NumberCase>
{
};

TEST_P(FixedTextTable, Text)
{
    EXPECT_EQ(FixedText(GetParam().value, GetParam().decimals), GetParam().text);
}

const NumberCase kNumberCases[] = {
    { 0.0f, 4, "0.0000" },
    { -0.0f, 4, "0.0000" },
    { -0.0f, 2, "0.00" },
    { 1.0f, 4, "1.0000" },
    { -1.0f, 4, "-1.0000" },
    { 16.0f, 4, "16.0000" },
    { -144.0f, 4, "-144.0000" },
    { -0.53125f, 4, "-0.5313" }, // exact tie: away from zero
    { 0.53125f, 4, "0.5313" }, // exact tie: away from zero
    { 0.15625f, 4, "0.1563" }, // tie with an even digit before it
    { -2.5f, 0, "-3" }, // tie at zero decimals
    { 0.5f, 0, "1" }, // tie to a carry into the integer part
    { 0.99995f, 4, "0.9999" }, // the float lies just below the decimal tie
    { 9.99995f, 4, "10.0000" }, // the float lies just above it: carry through every digit
    { -0.00004f, 4, "0.0000" }, // a negative value shown as zero has no sign
    { -0.00005f, 4, "0.0000" }, // the float lies a hair inside -0.00005: zero, unsigned
    { -0.00006f, 4, "-0.0001" },
    { 1e-30f, 4, "0.0000" },
    { -1e-45f, 4, "0.0000" }, // the smallest subnormal
    { 0.01f, 2, "0.01" },
    { -0.05f, 2, "-0.05" },
    { 6.0f, 2, "6.00" },
    { 16777216.0f, 4, "16777216.0000" },
    { 3.0e10f, 1, "30000001024.0" }, // the float's own value, digit for digit
    { std::numeric_limits<float>::max(), 0, "340282346638528859811704183484516925440" },
    { 0.1f, 8, "0.10000000" },
};

INSTANTIATE_TEST_SUITE_P(Cases, FixedTextTable, testing::ValuesIn(kNumberCases));

TEST(NumberText, CutToNineCharacters)
{
    EXPECT_EQ(NumberText(-512.25f), "-512.2500");
    EXPECT_EQ(NumberText(1234.5f), "1234.5000");
    EXPECT_EQ(NumberText(-1234.5f), "-1234.500");
    EXPECT_EQ(NumberText(1e10f), "100000000");
}

// An independent reading of a float's exact value: the C library prints every digit of it,
// and rounding the digit string by hand gives the text FixedText must produce.
std::string RoundByHand(float value, int decimals)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.200f", static_cast<double>(std::fabs(value)));
    std::string digits(buffer);
    const std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, static_cast<std::size_t>(decimals));
    const bool up = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
    if (up) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') {
            kept[--i] = '0';
        }
        if (i == 0) {
            kept.insert(0, 1, '1');
        } else {
            ++kept[i - 1];
        }
    }
    const std::string integer = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
    const std::string fraction = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    return (std::signbit(value) && !zero ? "-" : "") + integer + (decimals > 0 ? "." + fraction : "");
}

TEST(FixedText, AgreesWithTheExactDecimalExpansion)
{
    // Floats between -700 and 700 on a coarse stride, and the floats at and next to many ties of
    // the fifth decimal in the range the roots reach.
    for (float v = -700.0f; v <= 700.0f; v = std::nextafter(v + 0.0071f, 1000.0f)) {
        ASSERT_EQ(FixedText(v, 4), RoundByHand(v, 4)) << v;
    }
    for (int k = -2000000; k <= 2000000; k += 97) {
        const float tie = static_cast<float>((k + 0.5L) / 10000.0L);
        for (const float v : { std::nextafter(tie, -1e9f), tie, std::nextafter(tie, 1e9f) }) {
            ASSERT_EQ(FixedText(v, 4), RoundByHand(v, 4)) << v;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The edits' two-decimal texts and the coefficients of the spinners.

TEST(CoefficientEditText, Examples)
{
    EXPECT_EQ(CoefficientEditText(100), "1.00");
    EXPECT_EQ(CoefficientEditText(-5), "-0.05");
    EXPECT_EQ(CoefficientEditText(0), "0.00");
    EXPECT_EQ(CoefficientEditText(-600), "-6.00");
    EXPECT_EQ(CoefficientEditText(600), "6.00");
    EXPECT_EQ(CoefficientEditText(-199), "-1.99");
    EXPECT_EQ(CoefficientEditText(7), "0.07");
}

TEST(CoefficientEditText, EveryPositionReadsAsItsHundredths)
{
    for (int p = kMinPosition; p <= kMaxPosition; ++p) {
        const int whole = std::abs(p) / 100;
        const int cents = std::abs(p) % 100;
        char expected[16];
        std::snprintf(expected, sizeof expected, "%s%d.%02d", p < 0 ? "-" : "", whole, cents);
        const std::string text = CoefficientEditText(p);
        ASSERT_EQ(text, expected) << p;
        ASSERT_LE(text.size(), 5u) << p;
    }
}

TEST(CoefficientFromPosition, IsTheNearestFloatToTheHundredths)
{
    for (int p = kMinPosition; p <= kMaxPosition; ++p) {
        const float f = CoefficientFromPosition(p);
        const double exact = p / 100.0; // within 2^-53 relative of p/100: enough to pick the float
        ASSERT_EQ(f, static_cast<float>(exact)) << p;
    }
    EXPECT_EQ(CoefficientFromPosition(0), 0.0f);
    EXPECT_FALSE(std::signbit(CoefficientFromPosition(0)));
}

// ---------------------------------------------------------------------------------------------
// Coefficients as a person types them.

struct TypedCase {
    const char* text;
    std::optional<int> position;
};

class PositionFromTextTable : public testing::TestWithParam<TypedCase>
{
};

TEST_P(PositionFromTextTable, Position)
{
    EXPECT_EQ(PositionFromText(GetParam().text), GetParam().position) << GetParam().text;
}

const TypedCase kTypedCases[] = {
    { "1", 100 },
    { "-2", -200 },
    { "0.05", 5 },
    { "-6.00", -600 },
    { "6", 600 },
    { "0,5", 50 },
    { "+1.25", 125 },
    { ".5", 50 },
    { "-.05", -5 },
    { "3.", 300 },
    { "-0", 0 },
    { "-0.00", 0 },
    { "0006.000000", 600 },
    { "1.230", 123 },
    { "0.055", std::nullopt }, // finer than a hundredth
    { "1.2301", std::nullopt },
    { "6.01", std::nullopt }, // out of range
    { "-6.01", std::nullopt },
    { "7", std::nullopt },
    { "99999999999999999999", std::nullopt },
    { "", std::nullopt },
    { "-", std::nullopt },
    { ".", std::nullopt },
    { "+-1", std::nullopt },
    { " 1", std::nullopt },
    { "1 ", std::nullopt },
    { "1e2", std::nullopt },
    { "1.2.3", std::nullopt },
    { "1,2,3", std::nullopt },
    { "abc", std::nullopt },
};

INSTANTIATE_TEST_SUITE_P(Cases, PositionFromTextTable, testing::ValuesIn(kTypedCases));

TEST(PositionFromText, ReadsBackEveryEditText)
{
    for (int p = kMinPosition; p <= kMaxPosition; ++p) {
        ASSERT_EQ(PositionFromText(CoefficientEditText(p)), p);
    }
}

// ---------------------------------------------------------------------------------------------
// Properties over whole rows of the spinners' grid.

TEST(SolutionTexts, NoNumberTextIsLongOrReadsAsNegativeZero)
{
    const std::vector<int> fixed = { -600, -301, -100, -1, 0, 1, 17, 250, 600 };
    const auto check = [](int pa, int pb, int pc) {
        const SolutionTexts t = Solve(pa, pb, pc);
        for (const std::string* text :
            { &t.valueOfA, &t.equation, &t.discriminantText, &t.positiveSet, &t.negativeSet }) {
            ASSERT_EQ(text->find("-0.0000"), std::string::npos)
                << pa << ' ' << pb << ' ' << pc << ": " << *text;
            ASSERT_EQ(text->find("-0.00 "), std::string::npos)
                << pa << ' ' << pb << ' ' << pc << ": " << *text;
        }
        // Every number text stays within its 9 characters, so no line grows past its widest form.
        ASSERT_LE(t.valueOfA.size(), 6u + 9u + 2u);
        ASSERT_LE(t.discriminantText.size(), 6u + 9u + 2u);
        ASSERT_LE(t.equation.size(), 4u + 9u + 9u + 9u);
        ASSERT_LE(t.positiveSet.size(), 22u + 3u + 9u + 9u + 9u + 9u + 2u);
        ASSERT_LE(t.negativeSet.size(), 22u + 3u + 9u + 9u + 9u + 9u + 2u);
        if (pa == 0 && pb == 0) {
            ASSERT_TRUE(t.equation.empty() && t.positiveSet.empty() && t.negativeSet.empty());
        } else {
            ASSERT_FALSE(t.equation.empty());
        }
    };
    for (int moving = kMinPosition; moving <= kMaxPosition; ++moving) {
        for (const int p : fixed) {
            for (const int q : fixed) {
                check(moving, p, q);
                check(p, moving, q);
                check(p, q, moving);
            }
        }
    }
}

TEST(SolutionTexts, RootsAreOrderedAndSolveTheTrinomial)
{
    // For a sample of the grid the two roots shown are in order and close to the true roots;
    // a wrong sign or a swapped pair would show here.
    for (int pa = -600; pa <= 600; pa += 37) {
        for (int pb = -600; pb <= 600; pb += 41) {
            for (int pc = -600; pc <= 600; pc += 43) {
                if (pa == 0) {
                    continue;
                }
                const double a = pa / 100.0, b = pb / 100.0, c = pc / 100.0;
                const double d = b * b - 4 * a * c;
                if (d <= 1e-9) {
                    continue;
                }
                const double lo = std::min((-b - std::sqrt(d)) / (2 * a), (-b + std::sqrt(d)) / (2 * a));
                const double hi = std::max((-b - std::sqrt(d)) / (2 * a), (-b + std::sqrt(d)) / (2 * a));
                const SolutionTexts t = Solve(pa, pb, pc);
                const std::string& withRoots = a > 0 ? t.positiveSet : t.negativeSet;
                float shownLo = 0, shownHi = 0;
                const char* format = a > 0 ? "  ax\xB2 + bx + c > 0    per    x < %f ;  x > %f  "
                                           : "  ax\xB2 + bx + c < 0    per     x < %f  ;  x > %f  ";
                ASSERT_EQ(std::sscanf(withRoots.c_str(), format, &shownLo, &shownHi), 2) << withRoots;
                ASSERT_LE(shownLo, shownHi);
                ASSERT_NEAR(shownLo, lo, 1e-4 + 1e-5 * std::fabs(lo)) << pa << ' ' << pb << ' ' << pc;
                ASSERT_NEAR(shownHi, hi, 1e-4 + 1e-5 * std::fabs(hi)) << pa << ' ' << pb << ' ' << pc;
            }
        }
    }
}

} // namespace
