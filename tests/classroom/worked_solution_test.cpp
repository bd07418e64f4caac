// The worked solution's numbers, signs and sets, against a table and against the window's texts
// on random triples, and the worksheets' exercise generator.
#include "classroom/worked_solution.h"
#include "classroom/worksheet_exercises.h"
#include "localisation/cp1252.h"
#include "localisation/text_tables.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

const TextTables& Tables()
{
    static const TextTables tables;
    return tables;
}

WorkedSolution Work(int pa, int pb, int pc, std::uint8_t language = Italian)
{
    return BuildWorkedSolution(InputFromPositions(pa, pb, pc), Tables(), language);
}

// The sign table written compactly: "(" interval, "|" point, with its sign: "+(,-1.0000)".
std::string SignsText(const WorkedSolution& w)
{
    std::string text;
    for (const SignColumn& column : w.signs) {
        text += column.sign == Sign::Positive ? "+" : (column.sign == Sign::Negative ? "-" : "0");
        text += column.point ? "|" + column.from + "| " : "(" + column.from + "," + column.to + ") ";
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// Every case the worked solution tells apart, with the numbers it writes.

struct WorkedCase {
    const char* name;
    int pa, pb, pc;
    QuadraticCase kind;
    const char* a; // as a person writes it
    const char* D;
    const char* roots; // "x1 x2", "x0" or "r"
    const char* vertex; // "x y"
    const char* signs;
    SetShape greater;
    SetShape less;
};

class WorkedTable : public testing::TestWithParam<WorkedCase>
{
};

TEST_P(WorkedTable, NumbersSignsAndSets)
{
    const WorkedCase& c = GetParam();
    const WorkedSolution w = Work(c.pa, c.pb, c.pc);
    EXPECT_EQ(w.kind, c.kind);
    EXPECT_EQ(w.analysis.kind, c.kind);
    EXPECT_EQ(w.a, c.a);
    EXPECT_EQ(w.D, c.D);
    const std::string roots = !w.x1.empty() ? w.x1 + " " + w.x2 : (!w.x0.empty() ? w.x0 : w.r);
    EXPECT_EQ(roots, c.roots);
    EXPECT_EQ(w.vertexX.empty() ? "" : w.vertexX + " " + w.vertexY, c.vertex);
    EXPECT_EQ(SignsText(w), c.signs);
    EXPECT_EQ(w.greater.shape, c.greater);
    EXPECT_EQ(w.less.shape, c.less);
    EXPECT_FALSE(w.windowDiffers);
}

const WorkedCase kWorkedCases[] = {
    { "TwoRootsUpward", 100, -200, -300, QuadraticCase::TwoRoots, "1", "16.0000", "-1.0000 3.0000",
        "1.0000 -4.0000", "+(,-1.0000) 0|-1.0000| -(-1.0000,3.0000) 0|3.0000| +(3.0000,) ", SetShape::Outside,
        SetShape::Between },
    { "TwoRootsDownward", -100, 200, 0, QuadraticCase::TwoRoots, "-1", "4.0000", "0.0000 2.0000",
        "1.0000 1.0000", "-(,0.0000) 0|0.0000| +(0.0000,2.0000) 0|2.0000| -(2.0000,) ", SetShape::Between,
        SetShape::Outside },
    { "DoubleRootUpward", 100, -200, 100, QuadraticCase::DoubleRoot, "1", "0.0000", "1.0000", "1.0000 0.0000",
        "+(,1.0000) 0|1.0000| +(1.0000,) ", SetShape::AllExcept, SetShape::Nowhere },
    { "DoubleRootDownwardAtZero", -50, 0, 0, QuadraticCase::DoubleRoot, "-0.5", "0.0000", "0.0000",
        "0.0000 0.0000", "-(,0.0000) 0|0.0000| -(0.0000,) ", SetShape::Nowhere, SetShape::AllExcept },
    { "NoRootsUpward", 50, 200, 300, QuadraticCase::NoRealRoots, "0.5", "-2.0000", "", "-2.0000 1.0000",
        "+(,) ", SetShape::Everywhere, SetShape::Nowhere },
    { "NoRootsDownward", -100, 0, -100, QuadraticCase::NoRealRoots, "-1", "-4.0000", "", "0.0000 -1.0000",
        "-(,) ", SetShape::Nowhere, SetShape::Everywhere },
    { "FirstDegreeRising", 0, 400, -300, QuadraticCase::FirstDegree, "0", "", "0.7500", "",
        "-(,0.7500) 0|0.7500| +(0.7500,) ", SetShape::Above, SetShape::Below },
    { "FirstDegreeFalling", 0, -200, 300, QuadraticCase::FirstDegree, "0", "", "1.5000", "",
        "+(,1.5000) 0|1.5000| -(1.5000,) ", SetShape::Below, SetShape::Above },
    { "ConstantPositive", 0, 0, 300, QuadraticCase::Constant, "0", "", "", "", "+(,) ", SetShape::Everywhere,
        SetShape::Nowhere },
    { "ConstantNegative", 0, 0, -5, QuadraticCase::Constant, "0", "", "", "", "-(,) ", SetShape::Nowhere,
        SetShape::Everywhere },
    { "ConstantZero", 0, 0, 0, QuadraticCase::Constant, "0", "", "", "", "0(,) ", SetShape::Nowhere,
        SetShape::Nowhere },
    // Roots whose texts fill all 9 characters of a number text.
    { "NineCharacterRootsDownward", -1, -600, 600, QuadraticCase::TwoRoots, "-0.01", "36.2400",
        "-600.9984 0.9983", "-300.0000 906.0000",
        "-(,-600.9984) 0|-600.9984| +(-600.9984,0.9983) 0|0.9983| -(0.9983,) ", SetShape::Between,
        SetShape::Outside },
    { "NineCharacterRootsUpward", 1, 600, -1, QuadraticCase::TwoRoots, "0.01", "36.0004", "-600.0017 0.0017",
        "-300.0000 -900.0100", "+(,-600.0017) 0|-600.0017| -(-600.0017,0.0017) 0|0.0017| +(0.0017,) ",
        SetShape::Outside, SetShape::Between },
};

INSTANTIATE_TEST_SUITE_P(Cases, WorkedTable, testing::ValuesIn(kWorkedCases),
    [](const testing::TestParamInfo<WorkedCase>& info) { return info.param.name; });

TEST(WorkedSolution, PlainCoefficients)
{
    EXPECT_EQ(PlainCoefficientText("1.00"), "1");
    EXPECT_EQ(PlainCoefficientText("-0.50"), "-0.5");
    EXPECT_EQ(PlainCoefficientText("0.05"), "0.05");
    EXPECT_EQ(PlainCoefficientText("-6.00"), "-6");
    EXPECT_EQ(PlainCoefficientText("0.00"), "0");
    EXPECT_EQ(PlainCoefficientText("-0.00"), "0");
}

TEST(WorkedSolution, ADiscriminantExactlyZeroIsZeroWhateverTheWindowShows)
{
    // -6x² - 4.8x - 0.96 = -6(x + 0.4)² has a double root, but with the coefficients in single
    // precision the window's D is a hair above zero and it shows two roots a hair apart. The
    // worked solution states the double root and keeps the window's lines to quote.
    const WorkedSolution w = Work(-600, -480, -96);
    EXPECT_TRUE(w.windowDiffers);
    EXPECT_EQ(w.analysis.kind, QuadraticCase::TwoRoots);
    EXPECT_EQ(w.kind, QuadraticCase::DoubleRoot);
    EXPECT_EQ(w.D, "0.0000");
    EXPECT_EQ(Cp1252ToUtf8(w.window.discriminantText), "  D = 0.0000  ");
    EXPECT_EQ(w.x0, "-0.4000");
    EXPECT_TRUE(w.x1.empty() && w.x2.empty() && w.sqrtD.empty());
    EXPECT_EQ(w.vertexX + " " + w.vertexY, "-0.4000 0.0000");
    EXPECT_EQ(SignsText(w), "-(,-0.4000) 0|-0.4000| -(-0.4000,) ");
    EXPECT_EQ(w.greater.shape, SetShape::Nowhere);
    EXPECT_EQ(w.less.shape, SetShape::AllExcept);
    EXPECT_EQ(
        Cp1252ToUtf8(w.window.negativeSet), "  ax² + bx + c < 0    per     x < -0.4001  ;  x > -0.3999  ");
}

// ---------------------------------------------------------------------------------------------
// The worked solution against the window's own lines, read back from their text.

// The set a window line states, from its text with blanks evened out: the part after the
// inequality and the word For.
SolutionSet SetFromWindowLine(const std::string& line, const std::string& prefix)
{
    std::string rest;
    std::string even;
    for (const char ch : line) {
        if (ch != ' ' || (!even.empty() && even.back() != ' ')) {
            even += ch;
        }
    }
    while (!even.empty() && even.back() == ' ') {
        even.pop_back();
    }
    EXPECT_EQ(even.rfind(prefix, 0), 0u) << line;
    rest = even.substr(prefix.size());
    if (rest == "mai") {
        return { SetShape::Nowhere, "", "" };
    }
    if (rest == "sempre") {
        return { SetShape::Everywhere, "", "" };
    }
    EXPECT_EQ(rest.rfind("per ", 0), 0u) << line;
    rest = rest.substr(4);
    std::vector<std::string> words;
    for (std::size_t i = 0; i < rest.size();) {
        const std::size_t blank = std::min(rest.find(' ', i), rest.size());
        words.push_back(rest.substr(i, blank - i));
        i = blank + 1;
    }
    if (words.size() == 7 && words[0] == "x" && words[1] == "<" && words[3] == ";" && words[5] == ">") {
        return { SetShape::Outside, words[2], words[6] };
    }
    if (words.size() == 5 && words[1] == "<" && words[2] == "x" && words[3] == "<") {
        return { SetShape::Between, words[0], words[4] };
    }
    if (words.size() == 3 && words[0] == "x") {
        const SetShape shape
            = words[1] == "<>" ? SetShape::AllExcept : (words[1] == ">" ? SetShape::Above : SetShape::Below);
        return { shape, words[2], "" };
    }
    ADD_FAILURE() << "unreadable window line: " << line;
    return {};
}

long double Number(const std::string& text)
{
    return std::strtold(text.c_str(), nullptr);
}

// Whether a set holds at x, read from its shape and its bounds' texts alone.
bool Holds(const SolutionSet& set, long double x)
{
    switch (set.shape) {
    case SetShape::Outside:
        return x < Number(set.from) || x > Number(set.to);
    case SetShape::Between:
        return Number(set.from) < x && x < Number(set.to);
    case SetShape::AllExcept:
        return x != Number(set.from);
    case SetShape::Everywhere:
        return true;
    case SetShape::Nowhere:
        return false;
    case SetShape::Above:
        return x > Number(set.from);
    case SetShape::Below:
        return x < Number(set.from);
    case SetShape::Only:
        return x == Number(set.from);
    }
    return false;
}

// A point of the column: the point itself, the middle of an interval, one unit beyond the end
// of an unbounded one.
long double InsideColumn(const SignColumn& column)
{
    if (column.point) {
        return Number(column.from);
    }
    if (column.from.empty()) {
        return column.to.empty() ? 0.0L : Number(column.to) - 1;
    }
    return column.to.empty() ? Number(column.from) + 1 : (Number(column.from) + Number(column.to)) / 2;
}

// The bounds are roots rounded to four decimals: x is surely inside the true column only when
// it keeps well away from them.
bool ClearOfTheBounds(const SignColumn& column, long double x)
{
    constexpr long double kMargin = 0.01L;
    return (column.from.empty() || x - Number(column.from) > kMargin)
        && (column.to.empty() || Number(column.to) - x > kMargin);
}

// The sign of the trinomial at x, from the coefficients as whole hundredths: no single
// precision, no shared code with the solver.
Sign SignAt(int pa, int pb, int pc, long double x)
{
    const long double value = (static_cast<long double>(pa) * x + pb) * x + pc;
    return value > 0 ? Sign::Positive : (value < 0 ? Sign::Negative : Sign::Zero);
}

void ExpectSameSet(const SolutionSet& worked, const SolutionSet& window, const std::string& where)
{
    EXPECT_EQ(worked.shape, window.shape) << where;
    EXPECT_EQ(worked.from, window.from) << where;
    EXPECT_EQ(worked.to, window.to) << where;
}

TEST(WorkedSolution, NeverDisagreesWithTheWindowOnRandomTriples)
{
    SeededGenerator rng(20240517);
    const auto position = [&] { return static_cast<int>(rng.below(1201)) - 600; };
    for (int i = 0; i < 20000; ++i) {
        // Now and then a zero, so that the first-degree and constant cases come up too.
        const int pa = rng.below(8) == 0 ? 0 : position();
        const int pb = rng.below(8) == 0 ? 0 : position();
        const int pc = position();
        const std::string where = std::to_string(pa) + " " + std::to_string(pb) + " " + std::to_string(pc);
        const WorkedSolution w = Work(pa, pb, pc);
        if (w.windowDiffers) {
            continue; // an exactly zero Δ: the exhaustive tests below
        }
        if (pa != 0) {
            ASSERT_EQ(w.window.discriminantText, "  D = " + w.D + "  ") << where;
            ExpectSameSet(
                w.greater, SetFromWindowLine(Cp1252ToUtf8(w.window.positiveSet), "ax² + bx + c > 0 "), where);
            ExpectSameSet(
                w.less, SetFromWindowLine(Cp1252ToUtf8(w.window.negativeSet), "ax² + bx + c < 0 "), where);
        } else if (pb != 0) {
            ExpectSameSet(
                w.greater, SetFromWindowLine(Cp1252ToUtf8(w.window.positiveSet), "bx + c > 0 "), where);
            ExpectSameSet(
                w.less, SetFromWindowLine(Cp1252ToUtf8(w.window.negativeSet), "bx + c < 0 "), where);
        } else {
            ASSERT_TRUE(w.window.positiveSet.empty() && w.window.negativeSet.empty()) << where;
        }
        // The sign table reads the same as the sets: its + columns are where > 0 holds, its -
        // columns where < 0 holds, its points where neither does; and a column's sign is the sign
        // the trinomial takes inside it.
        for (const SignColumn& column : w.signs) {
            const std::string at = where + " column " + column.from + ".." + column.to;
            if (column.sign == Sign::Zero) {
                ASSERT_TRUE(column.point || (pa == 0 && pb == 0 && pc == 0)) << at;
            }
            const long double x = InsideColumn(column);
            ASSERT_EQ(column.sign == Sign::Positive, Holds(w.greater, x)) << at;
            ASSERT_EQ(column.sign == Sign::Negative, Holds(w.less, x)) << at;
            if (!column.point && ClearOfTheBounds(column, x)) {
                ASSERT_EQ(column.sign, SignAt(pa, pb, pc, x)) << at;
            }
        }
        if (HasFailure()) {
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Worksheet exercises.

TEST(WorksheetExercises, GeneratorIsSplitMix64)
{
    // The reference sequence of SplitMix64 from seed 0: a seed must give the same sheet on
    // every machine, so the generator must be exactly this one.
    SeededGenerator rng(0);
    EXPECT_EQ(rng.next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(rng.next(), 0x6E789E6AA1B965F4u);
}

TEST(WorksheetExercises, SameSeedSameExercisesOtherSeedOthers)
{
    for (const WorksheetLevel level : { WorksheetLevel::Easy, WorksheetLevel::Mixed, WorksheetLevel::Hard }) {
        EXPECT_EQ(DrawExercises(30, 7, level), DrawExercises(30, 7, level));
        EXPECT_NE(DrawExercises(30, 7, level), DrawExercises(30, 8, level));
        // A shorter sheet is the start of a longer one with the same seed.
        const std::vector<ExercisePositions> longer = DrawExercises(30, 7, level);
        const std::vector<ExercisePositions> shorter = DrawExercises(10, 7, level);
        EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), longer.begin()));
    }
}

TEST(WorksheetExercises, EasyHasWholeCoefficientsAndWholeOrHalfRoots)
{
    const std::vector<ExercisePositions> sheet = DrawExercises(100, 3, WorksheetLevel::Easy);
    ASSERT_EQ(sheet.size(), 100u);
    for (const ExercisePositions& e : sheet) {
        ASSERT_TRUE(e.a % 100 == 0 && e.b % 100 == 0 && e.c % 100 == 0);
        ASSERT_NE(e.a, 0);
        const WorkedSolution w = Work(e.a, e.b, e.c);
        ASSERT_TRUE(
            w.analysis.kind == QuadraticCase::TwoRoots || w.analysis.kind == QuadraticCase::DoubleRoot);
        for (const std::string& root : { w.x1, w.x2, w.x0 }) {
            ASSERT_TRUE(root.empty() || root.ends_with(".0000") || root.ends_with(".5000")) << root;
        }
    }
    // Twenty exercises never repeat one another.
    const std::vector<ExercisePositions> twenty = DrawExercises(20, 11, WorksheetLevel::Easy);
    for (std::size_t i = 0; i < twenty.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            ASSERT_FALSE(twenty[i] == twenty[j]) << i << " repeats " << j;
        }
    }
}

// Every eight exercises of a mixed sheet hold each second-degree case and exactly one of the
// first degree; the whole-number pools must never hand out a constant.
TEST(WorksheetExercises, MixedHasEverySecondDegreeCaseAndOneFirstDegreeInEveryEight)
{
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const std::vector<ExercisePositions> sheet = DrawExercises(24, seed, WorksheetLevel::Mixed);
        for (std::size_t round = 0; round < sheet.size(); round += 8) {
            std::vector<int> seen(5, 0);
            for (std::size_t k = round; k < round + 8; ++k) {
                const ExercisePositions& e = sheet[k];
                ASSERT_TRUE(e.a % 100 == 0 && e.b % 100 == 0 && e.c % 100 == 0);
                ++seen[static_cast<std::size_t>(Work(e.a, e.b, e.c).analysis.kind)];
            }
            SCOPED_TRACE("seed " + std::to_string(seed) + ", from exercise " + std::to_string(round + 1));
            EXPECT_GT(seen[static_cast<std::size_t>(QuadraticCase::TwoRoots)], 0);
            EXPECT_GT(seen[static_cast<std::size_t>(QuadraticCase::DoubleRoot)], 0);
            EXPECT_GT(seen[static_cast<std::size_t>(QuadraticCase::NoRealRoots)], 0);
            EXPECT_EQ(seen[static_cast<std::size_t>(QuadraticCase::FirstDegree)], 1);
            EXPECT_EQ(seen[static_cast<std::size_t>(QuadraticCase::Constant)], 0);
        }
    }
}

// What each level may draw, over many seeds and a long sheet: a constant ("-4 > 0 and -4 < 0")
// only at the hard level, where the teacher asks for the special cases.
TEST(WorksheetExercises, LevelsDrawOnlyWhatTheyShould)
{
    struct Case {
        WorksheetLevel level;
        std::vector<QuadraticCase> allowed;
    };
    const Case cases[] = {
        { WorksheetLevel::Easy, { QuadraticCase::TwoRoots, QuadraticCase::DoubleRoot } },
        { WorksheetLevel::Mixed,
            { QuadraticCase::TwoRoots, QuadraticCase::DoubleRoot, QuadraticCase::NoRealRoots,
                QuadraticCase::FirstDegree } },
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 0; seed < 300; ++seed) {
            for (const ExercisePositions& e : DrawExercises(kMaxExercises, seed, c.level)) {
                const QuadraticCase kind = Work(e.a, e.b, e.c).analysis.kind;
                ASSERT_NE(std::find(c.allowed.begin(), c.allowed.end(), kind), c.allowed.end())
                    << "level " << int(c.level) << ", seed " << seed << ": " << e.a << " " << e.b << " "
                    << e.c;
            }
        }
    }
}

// A teacher makes a sheet again from the seed at its foot: a hard sheet drawn before first-degree
// and constant exercises left the easier levels must come out the same.
TEST(WorksheetExercises, AHardSheetKeepsItsSeed)
{
    const std::vector<ExercisePositions> expected
        = { { -500, -506, 367 }, { 526, 71, 69 }, { -568, 145, -194 }, { -297, 17, 243 } };
    EXPECT_EQ(DrawExercises(4, 2024, WorksheetLevel::Hard), expected);
}

TEST(WorksheetExercises, HardReachesAnyPosition)
{
    const std::vector<ExercisePositions> sheet = DrawExercises(100, 5, WorksheetLevel::Hard);
    int whole = 0;
    for (const ExercisePositions& e : sheet) {
        for (const int p : { e.a, e.b, e.c }) {
            ASSERT_GE(p, kMinPosition);
            ASSERT_LE(p, kMaxPosition);
            whole += p % 100 == 0 ? 1 : 0;
        }
    }
    EXPECT_LT(whole, 30); // about 1 in 100 positions is whole
}

TEST(WorksheetExercises, LevelNames)
{
    EXPECT_EQ(WorksheetLevelFromName("easy"), WorksheetLevel::Easy);
    EXPECT_EQ(WorksheetLevelFromName("mixed"), WorksheetLevel::Mixed);
    EXPECT_EQ(WorksheetLevelFromName("hard"), WorksheetLevel::Hard);
    EXPECT_EQ(WorksheetLevelFromName("Easy"), std::nullopt);
    EXPECT_EQ(WorksheetLevelFromName(""), std::nullopt);
}

} // namespace
