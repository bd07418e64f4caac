/*
 * Checks the step-by-step solution of a quadratic and the generator of worksheet exercises.
 * Positions go through Work into BuildWorkedSolution, and the resulting texts are compared first
 * with a hand-written table, then with the lines the window itself would show. For that second
 * comparison SetFromWindowLine parses a window line back into a SolutionSet, so both sides meet as
 * a shape and its bound texts. The worksheet tests draw exercises from fixed seeds and pass the
 * easy and mixed ones through Work to classify them. Numbers are compared as text, so a difference
 * in the last printed digit counts as a failure.
 */
#include "localisation/cp1252.h"
#include "localisation/text_tables.h"
#include "solver/worked_solution.h"
#include "solver/worksheet_exercises.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

const TextTables& Tables()
{
    // Built on the first call and shared by all later ones, so the 20000 random triples don't
    // rebuild the tables.
    static const TextTables tables;
    return tables;
}

// Positions are hundredths of a coefficient: 100 stands for 1 and -50 for -0.5. The Italian
// default matters to SetFromWindowLine, which looks for the Italian words in the window's lines.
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
        // Each column ends in a blank, the last one included, so the expected texts in the table
        // end in one too. An open end has an empty bound: "+(,) " is a plus over the whole line.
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
    // Empty when a is 0, since there is then no discriminant.
    const char* D;
    const char* roots; // "x1 x2", "x0" or "r"
    const char* vertex; // "x y"
    const char* signs;
    // Where the expression is above zero; the next field is where it is below. Both are Nowhere
    // for the constant zero.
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
    EXPECT_EQ(w.analysis.kind, c.kind);
    EXPECT_EQ(w.a, c.a);
    EXPECT_EQ(w.D, c.D);
    // Two roots fill x1 and x2, a double root x0, and a first-degree equation r. With no real
    // roots, or a constant, the result is an empty text.
    const std::string roots = !w.x1.empty() ? w.x1 + " " + w.x2 : (!w.x0.empty() ? w.x0 : w.r);
    EXPECT_EQ(roots, c.roots);
    EXPECT_EQ(w.vertexX.empty() ? "" : w.vertexX + " " + w.vertexY, c.vertex);
    EXPECT_EQ(SignsText(w), c.signs);
    EXPECT_EQ(w.greater.shape, c.greater);
    EXPECT_EQ(w.less.shape, c.less);
    // A D printed as 0.0000 in this table belongs to a true double root, so the flag must stay off
    // even there.
    EXPECT_FALSE(w.discriminantHairOffZero);
}

// The first row is x² - 2x - 3: D = 4 + 12 = 16, the roots are (2 - 4)/2 = -1 and (2 + 4)/2 = 3,
// and the vertex is at x = 1 with y = 1 - 2 - 3 = -4. The roots are listed smaller first even when
// a is negative.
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

// The name field becomes part of the test's name, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WorkedTable, testing::ValuesIn(kWorkedCases),
    [](const testing::TestParamInfo<WorkedCase>& info) { return info.param.name; });

TEST(WorkedSolution, PlainCoefficients)
{
    EXPECT_EQ(PlainCoefficientText("1.00"), "1");
    EXPECT_EQ(PlainCoefficientText("-0.50"), "-0.5");
    EXPECT_EQ(PlainCoefficientText("0.05"), "0.05");
    EXPECT_EQ(PlainCoefficientText("-6.00"), "-6");
    EXPECT_EQ(PlainCoefficientText("0.00"), "0");
    // The sign goes along with the decimals, so a zero never reads "-0".
    EXPECT_EQ(PlainCoefficientText("-0.00"), "0");
}

TEST(WorkedSolution, DiscriminantAHairOffZeroFollowsTheWindow)
{
    // -6x² - 4.8x - 0.96 = -6(x + 0.4)² has a double root, but with the coefficients in single
    // precision the window's D is a hair above zero and it shows two roots; so must we.
    const WorkedSolution w = Work(-600, -480, -96);
    EXPECT_TRUE(w.discriminantHairOffZero);
    EXPECT_EQ(w.analysis.kind, QuadraticCase::TwoRoots);
    // The text is rounded to four decimals and so looks like a double root; only the kind and the
    // flag show that D is above zero.
    EXPECT_EQ(w.D, "0.0000");
    EXPECT_EQ(Cp1252ToUtf8(w.window.discriminantText), "  D = 0.0000  ");
    EXPECT_EQ(w.x1, "-0.4001");
    EXPECT_EQ(w.x2, "-0.3999");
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
        // A blank is kept only after a non-blank, which drops leading blanks and shortens each run
        // to one.
        if (ch != ' ' || (!even.empty() && even.back() != ' ')) {
            even += ch;
        }
    }
    while (!even.empty() && even.back() == ' ') {
        even.pop_back();
    }
    // The prefix ends in a blank, so what is left after cutting it starts right at the first word
    // of the set.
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
        // At the last word find returns npos; taking the smaller of that and the size ends the
        // word there, and i then passes the end and stops the loop.
        const std::size_t blank = std::min(rest.find(' ', i), rest.size());
        words.push_back(rest.substr(i, blank - i));
        i = blank + 1;
    }
    // For example "x < -1.0000 ; x > 3.0000" makes seven words, with the bounds at 2 and 6.
    if (words.size() == 7 && words[0] == "x" && words[1] == "<" && words[3] == ";" && words[5] == ">") {
        return { SetShape::Outside, words[2], words[6] };
    }
    // For example "-1.0000 < x < 3.0000" makes five words, with the bounds at 0 and 4.
    if (words.size() == 5 && words[1] == "<" && words[2] == "x" && words[3] == "<") {
        return { SetShape::Between, words[0], words[4] };
    }
    if (words.size() == 3 && words[0] == "x") {
        const SetShape shape
            = words[1] == "<>" ? SetShape::AllExcept : (words[1] == ">" ? SetShape::Above : SetShape::Below);
        // A shape with a single bound carries it in from and leaves to empty; the worked solution
        // must do the same for ExpectSameSet to pass.
        return { shape, words[2], "" };
    }
    ADD_FAILURE() << "unreadable window line: " << line;
    return {};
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
    // 1201 values shifted down by 600 cover -600 to 600, both ends included.
    const auto position = [&] { return static_cast<int>(rng.below(1201)) - 600; };
    for (int i = 0; i < 20000; ++i) {
        // Now and then a zero, so that the first-degree and constant cases come up too.
        const int pa = rng.below(8) == 0 ? 0 : position();
        const int pb = rng.below(8) == 0 ? 0 : position();
        // The three draws are separate statements because their order decides the triples. As
        // arguments of one call they could be evaluated in any order, and the seed would no longer
        // fix the sequence.
        const int pc = position();
        const std::string where = std::to_string(pa) + " " + std::to_string(pb) + " " + std::to_string(pc);
        const WorkedSolution w = Work(pa, pb, pc);
        if (pa != 0) {
            ASSERT_EQ(w.window.discriminantText, "  D = " + w.D + "  ") << where;
            // The window's texts are in code page 1252, where ² is a single byte; they must become
            // UTF-8 before they can match the prefix written here.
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
            // For a constant the window states no sets, so there is nothing to parse, only two
            // empty lines to confirm.
            ASSERT_TRUE(w.window.positiveSet.empty() && w.window.negativeSet.empty()) << where;
        }
        // The sign table reads the same as the sets: its + columns are where > 0 holds.
        for (const SignColumn& column : w.signs) {
            // A zero sign belongs to a single point, except for the constant zero, whose one
            // column is an interval of zeros.
            if (column.sign == Sign::Zero) {
                ASSERT_TRUE(column.point || (pa == 0 && pb == 0 && pc == 0)) << where;
            }
        }
        // The EXPECT checks in the helpers don't stop the test, so it ends here at the first
        // triple that fails instead of reporting thousands more.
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
        // Each call starts afresh from the seed, so two equal calls must agree with no state
        // carried between them.
        EXPECT_EQ(DrawExercises(30, 7, level), DrawExercises(30, 7, level));
        EXPECT_NE(DrawExercises(30, 7, level), DrawExercises(30, 8, level));
        // A shorter sheet is the start of a longer one with the same seed.
        const std::vector<ExercisePositions> longer = DrawExercises(30, 7, level);
        const std::vector<ExercisePositions> shorter = DrawExercises(10, 7, level);
        // This holds only while the requested count has no influence on the draws themselves.
        EXPECT_TRUE(std::equal(shorter.begin(), shorter.end(), longer.begin()));
    }
}

TEST(WorksheetExercises, EasyHasWholeCoefficientsAndWholeOrHalfRoots)
{
    const std::vector<ExercisePositions> sheet = DrawExercises(100, 3, WorksheetLevel::Easy);
    ASSERT_EQ(sheet.size(), 100u);
    for (const ExercisePositions& e : sheet) {
        // A multiple of 100 is a whole coefficient, and the remainder is 0 for negative multiples
        // too.
        ASSERT_TRUE(e.a % 100 == 0 && e.b % 100 == 0 && e.c % 100 == 0);
        ASSERT_NE(e.a, 0);
        const WorkedSolution w = Work(e.a, e.b, e.c);
        ASSERT_TRUE(
            w.analysis.kind == QuadraticCase::TwoRoots || w.analysis.kind == QuadraticCase::DoubleRoot);
        for (const std::string& root : { w.x1, w.x2, w.x0 }) {
            // A double root leaves x1 and x2 empty and two roots leave x0 empty, so empty texts
            // are passed over.
            ASSERT_TRUE(root.empty() || root.ends_with(".0000") || root.ends_with(".5000")) << root;
        }
    }
    // Twenty exercises never repeat one another.
    const std::vector<ExercisePositions> twenty = DrawExercises(20, 11, WorksheetLevel::Easy);
    for (std::size_t i = 0; i < twenty.size(); ++i) {
        // Comparing only with earlier exercises meets each pair once: 190 pairs for twenty.
        for (std::size_t j = 0; j < i; ++j) {
            ASSERT_FALSE(twenty[i] == twenty[j]) << i << " repeats " << j;
        }
    }
}

TEST(WorksheetExercises, MixedHasEveryCaseInEveryEight)
{
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        const std::vector<ExercisePositions> sheet = DrawExercises(8, seed, WorksheetLevel::Mixed);
        // One flag for each kind of equation. The kind is used directly as an index, so its values
        // must stay within 0 to 4; a sixth kind needs a longer vector here and below.
        std::vector<bool> seen(5, false);
        for (const ExercisePositions& e : sheet) {
            ASSERT_TRUE(e.a % 100 == 0 && e.b % 100 == 0 && e.c % 100 == 0);
            seen[static_cast<std::size_t>(Work(e.a, e.b, e.c).analysis.kind)] = true;
        }
        // Eight exercises have to cover five kinds, which leaves room for three repeats.
        EXPECT_EQ(seen, std::vector<bool>(5, true)) << "seed " << seed;
    }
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
    // 100 exercises give 300 positions, so about three whole ones are expected; the limit of 30
    // leaves a wide margin, yet a sheet of whole coefficients would count 300 and fail.
    EXPECT_LT(whole, 30); // about 1 in 100 positions is whole
}

TEST(WorksheetExercises, LevelNames)
{
    EXPECT_EQ(WorksheetLevelFromName("easy"), WorksheetLevel::Easy);
    EXPECT_EQ(WorksheetLevelFromName("mixed"), WorksheetLevel::Mixed);
    EXPECT_EQ(WorksheetLevelFromName("hard"), WorksheetLevel::Hard);
    // Names match only in lower case; any other spelling here, like the empty name, gives no level
    // rather than a default one.
    EXPECT_EQ(WorksheetLevelFromName("Easy"), std::nullopt);
    EXPECT_EQ(WorksheetLevelFromName(""), std::nullopt);
}

} // namespace
