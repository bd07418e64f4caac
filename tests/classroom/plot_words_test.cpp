// The plot told in words and heard: the description, the points walked by the keyboard and the
// audio trace, each against the sign regions computed exactly, in every language.
#include "classroom/plot_sound.h"
#include "classroom/plot_words.h"
#include "classroom/sentences.h"
#include "localisation/locale_table.h"
#include "localisation/words.h"
#include "solver/plot.h"
#include "solver/solution_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

// A namespace of its own: the test programs are built in unity, with the other files' helpers.
namespace plot_words_test
{

using namespace quadrivia;

constexpr std::array<std::uint8_t, 6> kLanguages
    = { Italian, English, French, SpanishRequest, PortugueseRequest, GermanRequest };

// ---------------------------------------------------------------------------------------------
// The reference: where the trinomial with the coefficients the window holds (single precision)
// is positive, zero and negative, decided in exact integer arithmetic. Every multiple of 0.01
// from 0.01 to 6 in single precision is a whole multiple of 2^-30, so the three coefficients are
// whole numbers in that unit and the discriminant's sign needs no rounding at all.

__extension__ typedef __int128 Int;
constexpr long double kUnit = 1.0L / (1LL << 30);

Int Scaled(float value)
{
    return static_cast<Int>(std::ldexp(static_cast<long double>(value), 30));
}

struct ExactRegion {
    std::optional<long double> from; // none: −∞
    std::optional<long double> to; // none: +∞
    int sign = 0;
};

struct Exact {
    std::vector<ExactRegion> regions;
    std::vector<long double> roots;
    long double vertexX = 0, vertexY = 0;
};

int SignOfInt(Int v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

Exact ExactOf(float a, float b, float c)
{
    const Int A = Scaled(a), B = Scaled(b), C = Scaled(c);
    EXPECT_EQ(static_cast<long double>(A) * kUnit, static_cast<long double>(a));
    EXPECT_EQ(static_cast<long double>(C) * kUnit, static_cast<long double>(c));
    Exact e;
    if (A != 0) {
        // In the unit 2^-30: x = (−B ± √(B² − 4AC)) / (2A), the unit cancels.
        const Int D = B * B - 4 * A * C;
        e.vertexX = -static_cast<long double>(B) / (2.0L * static_cast<long double>(A));
        e.vertexY = -static_cast<long double>(D) / (4.0L * static_cast<long double>(A)) * kUnit;
        const int s = SignOfInt(A);
        if (D > 0) {
            const long double root = std::sqrt(static_cast<long double>(D));
            long double lo = (-static_cast<long double>(B) - root) / (2.0L * static_cast<long double>(A));
            long double hi = (-static_cast<long double>(B) + root) / (2.0L * static_cast<long double>(A));
            if (lo > hi) {
                std::swap(lo, hi);
            }
            e.roots = { lo, hi };
            e.regions = { { std::nullopt, lo, s }, { lo, hi, -s }, { hi, std::nullopt, s } };
        } else if (D == 0) {
            e.roots = { e.vertexX };
            e.regions = { { std::nullopt, e.vertexX, s }, { e.vertexX, std::nullopt, s } };
        } else {
            e.regions = { { std::nullopt, std::nullopt, s } };
        }
    } else if (B != 0) {
        const long double r = -static_cast<long double>(C) / static_cast<long double>(B);
        e.roots = { r };
        e.regions = { { std::nullopt, r, -SignOfInt(B) }, { r, std::nullopt, SignOfInt(B) } };
    } else {
        e.regions = { { std::nullopt, std::nullopt, SignOfInt(C) } };
    }
    return e;
}

// A spoken number back to a value: "−600.9984" is −600.9984.
long double Parse(std::string text)
{
    const std::string minus = "\u2212";
    bool negative = false;
    if (text.rfind(minus, 0) == 0) {
        negative = true;
        text = text.substr(minus.size());
    }
    EXPECT_NE(text, "");
    EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos) << text;
    EXPECT_FALSE(text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) << text;
    const long double value = std::stold(text);
    EXPECT_FALSE(negative && value == 0) << "a negative zero";
    return negative ? -value : value;
}

// The window writes four decimals of a single-precision number, computed from a discriminant it
// stores in single precision: a few ten-thousandths, more for the largest roots.
long double Tolerance(long double value)
{
    return 2e-4L + 1e-6L * std::fabs(value);
}

// ---------------------------------------------------------------------------------------------
// A sample across the whole range of the spin buttons, with every case the words tell apart made
// sure of: random triples, triples with a = 0 and with a = b = 0, double roots whose
// coefficients single precision holds exactly, and the "hair" triples whose exact discriminant
// is 0 while single precision leaves it a little off.

struct Triple {
    int pa, pb, pc;
};

std::vector<Triple> Sample()
{
    std::mt19937_64 random(0x5eed0033u);
    std::uniform_int_distribution<int> position(kMinPosition, kMaxPosition);
    std::vector<Triple> sample;
    for (int i = 0; i < 6000; ++i) {
        sample.push_back({ position(random), position(random), position(random) });
    }
    for (int i = 0; i < 600; ++i) {
        sample.push_back({ 0, position(random), position(random) });
        sample.push_back({ 0, 0, position(random) });
    }
    sample.push_back({ 0, 0, 0 });
    // Double roots: a·(x − t)² with a whole multiple of 0.01 and t such that b = −2at and c = at²
    // are too.
    std::uniform_int_distribution<int> anyA(-600, 600);
    std::uniform_int_distribution<int> root(-60, 60); // t = root / 10
    for (int found = 0; found < 400;) {
        const int A = anyA(random);
        const int t10 = root(random);
        if (A == 0 || (2 * A * t10) % 10 != 0 || (A * t10 * t10) % 100 != 0) {
            continue;
        }
        const int B = -2 * A * t10 / 10;
        const int C = A * t10 * t10 / 100;
        if (std::abs(B) > 600 || std::abs(C) > 600) {
            continue;
        }
        sample.push_back({ A, B, C });
        ++found;
    }
    return sample;
}

TEST(PlotWords, TheStoryHasTheExactSignRegionsOfTheWindowsCoefficients)
{
    std::set<std::string> kindsSeen;
    long double worst = 0;
    int hair = 0;
    for (const Triple& t : Sample()) {
        const SolutionInput input = InputFromPositions(t.pa, t.pb, t.pc);
        SCOPED_TRACE(input.textA + " " + input.textB + " " + input.textC);
        const PlotStory story = TellPlot(input);
        const Exact exact = ExactOf(input.CoeffA, input.CoeffB, input.CoeffC);
        // The exact discriminant of the decimal coefficients, in ten-thousandths.
        const long long decimalD = static_cast<long long>(t.pb) * t.pb - 4LL * t.pa * t.pc;
        hair += t.pa != 0 && decimalD == 0 && exact.roots.size() != 1;

        ASSERT_EQ(story.regions.size(), exact.regions.size());
        ASSERT_EQ(story.roots.size(), exact.roots.size());
        for (std::size_t i = 0; i < exact.regions.size(); ++i) {
            const PlotRegion& told = story.regions[i];
            const ExactRegion& truth = exact.regions[i];
            EXPECT_EQ(told.sign, truth.sign) << "region " << i;
            EXPECT_EQ(told.from.empty(), !truth.from.has_value());
            EXPECT_EQ(told.to.empty(), !truth.to.has_value());
            if (truth.from && !told.from.empty()) {
                const long double error = std::fabs(Parse(told.from) - *truth.from);
                worst = std::max(worst, error);
                EXPECT_LE(error, Tolerance(*truth.from)) << told.from;
            }
            if (truth.to && !told.to.empty()) {
                EXPECT_LE(std::fabs(Parse(told.to) - *truth.to), Tolerance(*truth.to)) << told.to;
            }
            // The roots lie between the regions.
            if (i > 0) {
                EXPECT_EQ(told.from, story.regions[i - 1].to);
                EXPECT_EQ(told.from, story.roots[i - 1]);
            }
        }
        EXPECT_EQ(Parse(story.yIntercept), std::round(static_cast<long double>(input.CoeffC) * 100) / 100);
        if (input.CoeffA != 0) {
            EXPECT_EQ(story.shape, input.CoeffA > 0 ? PlotShape::ParabolaUp : PlotShape::ParabolaDown);
            EXPECT_LE(std::fabs(Parse(story.vertexX) - exact.vertexX), Tolerance(exact.vertexX));
            EXPECT_LE(std::fabs(Parse(story.vertexY) - exact.vertexY), Tolerance(exact.vertexY));
        } else {
            EXPECT_EQ(story.vertexX, "");
            EXPECT_EQ(story.shape,
                input.CoeffB > 0       ? PlotShape::LineRising
                    : input.CoeffB < 0 ? PlotShape::LineFalling
                                       : PlotShape::Level);
        }
        const char* const kinds[] = { "two", "double", "none", "line", "level" };
        kindsSeen.insert(std::string(kinds[static_cast<int>(story.kind)]) + (input.CoeffA > 0 ? "+" : "-")
            + std::to_string(story.regions.front().sign));
    }
    // Every case and both ways of opening came up.
    for (const char* kind : { "two+1", "two--1", "double+1", "double--1", "none+1", "none--1", "line-1",
             "line--1", "level-1", "level-0", "level--1" }) {
        EXPECT_TRUE(kindsSeen.count(kind)) << kind;
    }
    EXPECT_GT(hair, 0) << "no triple whose exact discriminant single precision leaves off zero";
    RecordProperty("worst_root_error", std::to_string(static_cast<double>(worst)));
}

// ---------------------------------------------------------------------------------------------
// The English sentence read back as a pupil hears it: where it says the curve is above the
// x-axis in aqua and where below it in yellow, checked at a point inside every exact region.

struct Claim {
    std::optional<long double> from, to;
    bool aqua = false;
    std::optional<long double> except; // "for every x except N"
};

std::vector<Claim> ReadEnglish(const std::string& text)
{
    const std::string number = "((?:\u2212)?[0-9.]+)";
    std::vector<Claim> claims;
    const auto read = [&](const std::string& where, bool aqua) {
        std::smatch m;
        if (std::regex_match(where, m, std::regex("for x < " + number + " and for x > " + number))) {
            claims.push_back({ std::nullopt, Parse(m[1]), aqua, std::nullopt });
            claims.push_back({ Parse(m[2]), std::nullopt, aqua, std::nullopt });
        } else if (std::regex_match(where, m, std::regex("between " + number + " and " + number))) {
            claims.push_back({ Parse(m[1]), Parse(m[2]), aqua, std::nullopt });
        } else if (std::regex_match(where, m, std::regex("for x < " + number))) {
            claims.push_back({ std::nullopt, Parse(m[1]), aqua, std::nullopt });
        } else if (std::regex_match(where, m, std::regex("for x > " + number))) {
            claims.push_back({ Parse(m[1]), std::nullopt, aqua, std::nullopt });
        } else if (std::regex_match(where, m, std::regex("for every x except " + number + ", where .*"))) {
            claims.push_back({ std::nullopt, std::nullopt, aqua, Parse(m[1]) });
        } else if (std::regex_match(where, std::regex("for every x(: .*)?"))) {
            claims.push_back({ std::nullopt, std::nullopt, aqua, std::nullopt });
        } else {
            ADD_FAILURE() << "cannot read where: [" << where << "] in " << text;
        }
    };
    std::smatch m;
    if (std::regex_search(text, m, std::regex("above the x-axis, in aqua, ([^;]*?)(;|\\.$)"))) {
        read(m[1], true);
    }
    if (std::regex_search(text, m, std::regex("below(?: the x-axis)?, in yellow, ([^;]*?)(;|\\.$)"))) {
        read(m[1], false);
    }
    if (std::regex_search(text, m, std::regex("on the x-axis itself, in yellow, ([^;]*?)\\.$"))) {
        read(m[1], false);
    }
    return claims;
}

TEST(PlotWords, TheEnglishWordsSayWhereTheCurveIsAquaAndWhereYellow)
{
    for (const Triple& t : Sample()) {
        const SolutionInput input = InputFromPositions(t.pa, t.pb, t.pc);
        const std::string text = DescribePlot(input, English);
        SCOPED_TRACE(input.textA + " " + input.textB + " " + input.textC + ": " + text);
        const std::vector<Claim> claims = ReadEnglish(text);
        ASSERT_FALSE(claims.empty());
        const Exact exact = ExactOf(input.CoeffA, input.CoeffB, input.CoeffC);
        for (const ExactRegion& region : exact.regions) {
            // A point well inside: the middle, or a unit beyond a root.
            long double x = 0;
            if (region.from && region.to) {
                if (*region.to - *region.from < 2 * (Tolerance(*region.from) + Tolerance(*region.to))) {
                    continue; // narrower than what four decimals can tell
                }
                x = (*region.from + *region.to) / 2;
            } else if (region.from) {
                x = *region.from + 1;
            } else if (region.to) {
                x = *region.to - 1;
            }
            // Aqua is where the trinomial is positive, yellow where it is zero or negative.
            const bool aqua = region.sign > 0;
            int holding = 0;
            for (const Claim& claim : claims) {
                const bool inside = (!claim.from || x > *claim.from) && (!claim.to || x < *claim.to)
                    && (!claim.except || std::fabs(x - *claim.except) > Tolerance(x));
                if (inside) {
                    ++holding;
                    EXPECT_EQ(claim.aqua, aqua) << "at x = " << static_cast<double>(x);
                }
            }
            EXPECT_EQ(holding, 1) << "at x = " << static_cast<double>(x) << " the words say " << holding
                                  << " things";
        }
        // And where the curve meets the axes.
        for (const std::string& root : TellPlot(input).roots) {
            EXPECT_NE(text.find("at x = " + root), std::string::npos) << root;
        }
        if (input.CoeffA != 0 || input.CoeffB != 0) {
            EXPECT_NE(text.find("y-axis at y = " + TellPlot(input).yIntercept), std::string::npos);
        }
    }
}

// Every language says the same numbers, its own colour words for the signs present, and leaves
// no gap of its pattern unfilled.
TEST(PlotWords, EveryLanguageSaysTheSameNumbersAndColours)
{
    const std::array<std::pair<const char*, const char*>, 6> colours = { {
        { "azzurr", "giall" },
        { "aqua", "yellow" },
        { "cyan", "jaune" },
        { "celeste", "amarill" },
        { "azul-clar", "amarel" },
        { "hellblau", "gelb" },
    } };
    const std::regex number("(?:\u2212)?[0-9]+(?:\\.[0-9]+)?");
    const auto numbers = [&](const std::string& text) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator();
             ++it) {
            found.insert(it->str());
        }
        return found;
    };
    std::vector<Triple> sample = Sample();
    sample.resize(2000);
    sample.push_back({ 0, 0, 0 });
    sample.push_back({ 0, 0, 250 });
    for (const Triple& t : sample) {
        const SolutionInput input = InputFromPositions(t.pa, t.pb, t.pc);
        const PlotStory story = TellPlot(input);
        const std::multiset<std::string> english = numbers(DescribePlot(story, English));
        bool anyAqua = false, anyYellow = false;
        for (const PlotRegion& region : story.regions) {
            (region.sign > 0 ? anyAqua : anyYellow) = true;
        }
        for (std::size_t k = 0; k < kLanguages.size(); ++k) {
            const std::string text = DescribePlot(story, kLanguages[k]);
            SCOPED_TRACE(text);
            EXPECT_EQ(text.find('{'), std::string::npos);
            EXPECT_EQ(numbers(text), english);
            EXPECT_EQ(text.find(colours[k].first) != std::string::npos, anyAqua);
            EXPECT_EQ(text.find(colours[k].second) != std::string::npos, anyYellow);
        }
    }
    // The signs alone: the sentence's end, from where the curve lies above or below the axis.
    for (const Triple& t : sample) {
        const PlotStory story = TellPlot(InputFromPositions(t.pa, t.pb, t.pc));
        for (std::size_t k = 0; k < kLanguages.size(); ++k) {
            const std::string all = DescribePlot(story, kLanguages[k]);
            const std::string signs = DescribeSigns(story, kLanguages[k]);
            ASSERT_LE(signs.size(), all.size());
            EXPECT_EQ(all.substr(all.size() - signs.size()), signs);
            // A semicolon parts the two sides of the axis when the curve has both.
            bool above = false, below = false;
            for (const PlotRegion& region : story.regions) {
                (region.sign > 0 ? above : below) = true;
            }
            EXPECT_EQ(signs.find(';') != std::string::npos, above && below) << signs;
            EXPECT_NE(signs.find(story.regions.front().sign > 0 ? colours[k].first : colours[k].second),
                std::string::npos)
                << signs;
            for (const std::string& root : story.roots) {
                EXPECT_NE(signs.find(root), std::string::npos) << signs;
            }
        }
        const std::string english = DescribeSigns(story, English);
        EXPECT_TRUE(english.rfind("above", 0) == 0 || english.rfind("below", 0) == 0
            || english.rfind("Horizontal", 0) == 0)
            << english;
    }
    // Any other index is English.
    const SolutionInput input = InputFromPositions(120, -350, 75);
    EXPECT_EQ(DescribePlot(input, Loaded), DescribePlot(input, English));
    EXPECT_EQ(DescribePlot(input, 200), DescribePlot(input, English));
}

TEST(PlotWords, SpokenNumbersDropTheEndingZerosAndWriteATrueMinus)
{
    const struct {
        const char* text;
        const char* spoken;
    } cases[] = {
        { "-1.0000", "\u22121" },
        { "3.0000", "3" },
        { "1.5000", "1.5" },
        { "0.0000", "0" },
        { "-0.0500", "\u22120.05" },
        { "-600.9984", "\u2212600.9984" },
        { "10.0000", "10" },
        { "100", "100" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpokenNumber(c.text), c.spoken) << c.text;
    }
}

TEST(PlotWords, TheLegendNamesEachLanguagesColourAndSign)
{
    for (const std::uint8_t language : kLanguages) {
        const std::string aqua = ColourLegend(true, language);
        const std::string yellow = ColourLegend(false, language);
        EXPECT_NE(aqua, yellow);
        EXPECT_FALSE(aqua.empty());
        EXPECT_FALSE(yellow.empty());
        // The loaded column's own language is unknown: English.
    }
    EXPECT_EQ(ColourLegend(true, Loaded), ColourLegend(true, English));
}

} // namespace plot_words_test

namespace plot_words_test
{

// A point reached by the keyboard: its y is the trinomial's at x (here in double precision, apart
// from the plot's own arithmetic), to the window's four decimals, and its side of the axis is
// that value's sign, unless four decimals read it as 0; the roots themselves are among the points.
TEST(PlotPoints, APointSaysItsNumbersAndItsSide)
{
    std::mt19937_64 random(0x90171);
    std::uniform_int_distribution<int> tenths(-300, 300);
    int zeros = 0;
    for (const Triple& t : Sample()) {
        const SolutionInput input = InputFromPositions(t.pa, t.pb, t.pc);
        std::vector<float> xs = { static_cast<float>(tenths(random)) / 10 };
        for (const float root : TellPlot(input).rootsAt) {
            xs.push_back(root);
        }
        for (const float x : xs) {
            const PlotPoint point = PointAt(input, x);
            SCOPED_TRACE(input.textA + " " + input.textB + " " + input.textC + " at " + point.xText);
            const double X = x;
            const double y = static_cast<double>(input.CoeffA) * X * X + static_cast<double>(input.CoeffB) * X
                + static_cast<double>(input.CoeffC);
            EXPECT_LE(std::fabs(static_cast<double>(Parse(point.yText)) - y), 5.1e-5 + 1e-6 * std::fabs(y));
            EXPECT_LE(std::fabs(static_cast<double>(Parse(point.xText)) - X), 5.1e-5 + 1e-6 * std::fabs(X));
            if (point.sign == 0) {
                ++zeros;
                EXPECT_LT(std::fabs(y), 5.1e-5);
            } else {
                EXPECT_EQ(point.sign, y > 0 ? 1 : -1);
            }
            // Every language says the same two numbers and the side of the axis.
            for (const std::uint8_t language : kLanguages) {
                const std::string words = DescribePoint(point, language);
                EXPECT_EQ(words.find("x = " + point.xText + ", y = " + point.yText + ", "), 0u) << words;
            }
            const std::string english = DescribePoint(point, English);
            EXPECT_NE(english.find(point.sign > 0 ? "above the axis, positive"
                              : point.sign < 0    ? "below the axis, negative"
                                                  : "on the axis, zero"),
                std::string::npos);
        }
    }
    EXPECT_GT(zeros, 0) << "no point on a root read as zero";
}

TEST(PlotPoints, StepsGoToTheNextPointOfTheirGrid)
{
    const struct {
        float x;
        int direction;
        int hundredths;
        float to;
    } cases[] = {
        { 0.13f, 1, 10, 0.2f },
        { 0.13f, -1, 10, 0.1f },
        { 0.3f, 1, 10, 0.4f }, // single precision holds 0.3 a hair above it
        { 0.3f, -1, 10, 0.2f },
        { -1.0025f, 1, 10, -1.0f },
        { -1.0025f, -1, 10, -1.1f },
        { 0.0f, 1, 100, 1.0f },
        { 0.0f, -1, 100, -1.0f },
        { 2.5f, 1, 100, 3.0f },
        { -2.5f, -1, 100, -3.0f },
        { -47.99967f, 1, 10, -47.9f },
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(GridStep(c.x, c.direction, c.hundredths), c.to)
            << c.x << " " << c.direction << " " << c.hundredths;
    }
    // Any x, any step: the result lies on the grid, beyond x, and no grid point lies between.
    std::mt19937_64 random(17);
    std::uniform_real_distribution<float> anyX(-50.0f, 50.0f);
    for (int i = 0; i < 5000; ++i) {
        const float x = anyX(random);
        for (const int hundredths : { 10, 100 }) {
            for (const int direction : { -1, 1 }) {
                const float to = GridStep(x, direction, hundredths);
                const double units = static_cast<double>(to) * 100 / hundredths;
                EXPECT_NEAR(units, std::round(units), 1e-4);
                EXPECT_GT((to - x) * direction, 0.0f);
                EXPECT_LE((to - x) * direction, hundredths / 100.0f * 1.001f);
            }
        }
    }
}

TEST(PlotPoints, NothingToGoToIsSaid)
{
    for (const std::uint8_t language : kLanguages) {
        EXPECT_FALSE(NoRootWords(language).empty());
        EXPECT_FALSE(NoVertexWords(language).empty());
        EXPECT_NE(NoRootWords(language), NoVertexWords(language));
    }
}

} // namespace plot_words_test

namespace plot_words_test
{

// ---------------------------------------------------------------------------------------------
// The curve heard, checked as a listener would hear it, from the samples alone: where the tone is
// pure and where it buzzes, where the clicks are, and the pitch, against the exact sign regions
// and ordinates of the window's coefficients.

int SampleOfX(long double x, const TraceRange& range)
{
    return static_cast<int>(std::ceil((x - range.xFrom) / (range.xTo - range.xFrom) * kTraceSamples));
}

TEST(PlotSound, TheTraceSoundsTheSignsTheRootsAndThePitch)
{
    // The plot the command-line tool draws by default: 1024 × 700.
    const TraceRange range = TraceRangeOf(256, 350, 512, 700);
    EXPECT_DOUBLE_EQ(range.xFrom, -12.8);
    EXPECT_DOUBLE_EQ(range.xTo, 12.75);
    std::vector<Triple> sample = Sample();
    std::mt19937_64 random(0x50d);
    std::shuffle(sample.begin(), sample.end(), random);
    sample.resize(300);
    sample.push_back({ 100, -200, -300 });
    sample.push_back({ 0, 0, 0 });
    int pureBlocks = 0, buzzBlocks = 0, clicks = 0, pitches = 0;
    for (const Triple& t : sample) {
        const SolutionInput input = InputFromPositions(t.pa, t.pb, t.pc);
        SCOPED_TRACE(input.textA + " " + input.textB + " " + input.textC);
        const std::vector<std::int16_t> s = TraceSamples(input, range);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kTraceSamples));
        const Exact exact = ExactOf(input.CoeffA, input.CoeffB, input.CoeffC);
        const auto exactY = [&](long double x) {
            return static_cast<long double>(input.CoeffA) * x * x + static_cast<long double>(input.CoeffB) * x
                + static_cast<long double>(input.CoeffC);
        };
        // Where the clicks are: runs of samples at the click's peak.
        std::vector<int> clickStarts;
        for (int i = 0; i < kTraceSamples; ++i) {
            if (std::abs(s[i]) == kClickAmplitude && (i == 0 || std::abs(s[i - 1]) != kClickAmplitude)) {
                clickStarts.push_back(i);
            }
        }
        // Two roots closer than a click (a discriminant a hair above zero) sound as one click.
        std::vector<int> rootsHeard;
        for (const long double root : exact.roots) {
            const int at = SampleOfX(root, range);
            if (root >= range.xFrom && root < range.xTo
                && (rootsHeard.empty() || at > rootsHeard.back() + kClickSamples + 2)) {
                rootsHeard.push_back(at);
            }
        }
        ASSERT_EQ(clickStarts.size(), rootsHeard.size());
        for (std::size_t k = 0; k < rootsHeard.size(); ++k) {
            EXPECT_LE(std::abs(clickStarts[k] - rootsHeard[k]), 2) << "click " << k;
            ++clicks;
        }
        // Blocks of two milliseconds away from the roots: pure where the curve is above the axis,
        // buzzing where it is on or below.
        constexpr int kBlock = 44;
        for (int start = 0; start + kBlock <= kTraceSamples; start += kBlock) {
            const long double x0 = range.xFrom + (range.xTo - range.xFrom) * start / kTraceSamples;
            const long double x1 = range.xFrom + (range.xTo - range.xFrom) * (start + kBlock) / kTraceSamples;
            // The click after a root lasts kClickSamples.
            const long double clickWidth = (range.xTo - range.xFrom) * kClickSamples / kTraceSamples;
            bool nearRoot = false;
            for (const long double root : exact.roots) {
                nearRoot = nearRoot || (root > x0 - clickWidth - 0.01L && root < x1 + 0.01L);
            }
            if (nearRoot) {
                continue;
            }
            const long double middle = (x0 + x1) / 2;
            int sign = 0;
            for (const ExactRegion& region : exact.regions) {
                if ((!region.from || middle > *region.from) && (!region.to || middle < *region.to)) {
                    sign = region.sign;
                }
            }
            int buzz = 0;
            for (int i = start; i < start + kBlock; ++i) {
                buzz += std::abs(s[i]) == kBuzzAmplitude;
                EXPECT_LE(std::abs(s[i]), sign > 0 ? kToneAmplitude : kBuzzAmplitude);
            }
            if (sign > 0) {
                EXPECT_LT(buzz, kBlock / 10) << "at x = " << static_cast<double>(middle);
                ++pureBlocks;
            } else {
                EXPECT_EQ(buzz, kBlock) << "at x = " << static_cast<double>(middle);
                ++buzzBlocks;
            }
        }
        // The pitch, from the zero crossings of a tenth of a second where it hardly changes.
        constexpr int kPitchBlock = kTraceRate / 10;
        for (int start = 0; start + kPitchBlock <= kTraceSamples; start += kPitchBlock) {
            const long double x0 = range.xFrom + (range.xTo - range.xFrom) * start / kTraceSamples;
            const long double x1
                = range.xFrom + (range.xTo - range.xFrom) * (start + kPitchBlock) / kTraceSamples;
            const double f0 = TraceFrequency(static_cast<double>(exactY(x0)), range);
            const double f1 = TraceFrequency(static_cast<double>(exactY(x1)), range);
            const double expected = kTraceLowHz
                * std::exp2(kTraceOctaves
                    * std::clamp(static_cast<double>(
                                     (exactY((x0 + x1) / 2) - range.yLow) / (range.yHigh - range.yLow)),
                        0.0, 1.0));
            bool click = false;
            for (const int c : clickStarts) {
                click = click || (c + kClickSamples > start && c < start + kPitchBlock);
            }
            if (click || std::fabs(f1 - f0) > 0.02 * f0) {
                continue;
            }
            int crossings = 0;
            for (int i = start + 1; i < start + kPitchBlock; ++i) {
                crossings += (s[i - 1] < 0) != (s[i] < 0);
            }
            const double measured = crossings / 2.0 / (static_cast<double>(kPitchBlock) / kTraceRate);
            EXPECT_NEAR(measured, expected, 0.05 * expected + 10) << "at x = " << static_cast<double>(x0);
            ++pitches;
        }
    }
    EXPECT_GT(pureBlocks, 1000);
    EXPECT_GT(buzzBlocks, 1000);
    EXPECT_GT(clicks, 100);
    EXPECT_GT(pitches, 1000);
}

TEST(PlotSound, TheWaveFileHoldsTheSamples)
{
    const std::vector<std::int16_t> samples = { 0, 1, -1, 32767, -32768, 1234 };
    const std::string wav = WaveFile(samples);
    ASSERT_EQ(wav.size(), 44u + 2 * samples.size());
    const auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at]))
            | static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + 1])) << 8
            | static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + 2])) << 16
            | static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + 3])) << 24;
    };
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at]))
            | static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + 1])) << 8;
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1u); // PCM
    EXPECT_EQ(u16(22), 1u); // mono
    EXPECT_EQ(u32(24), static_cast<std::uint32_t>(kTraceRate));
    EXPECT_EQ(u32(28), static_cast<std::uint32_t>(2 * kTraceRate));
    EXPECT_EQ(u16(32), 2u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 2 * samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(u16(44 + 2 * i)), samples[i]);
    }
}

} // namespace plot_words_test

namespace plot_words_test
{

// What the words say of the colours is what the plot draws: at every sample of a wide plot well
// inside a region (where y is not so small that it rounds to the axis), the curve is aqua where
// the words say above and yellow where they say below; a double root and the constant zero show
// the yellow the words promise.
TEST(PlotWords, TheColoursSaidAreThoseThePlotDraws)
{
    constexpr std::int32_t OriginX = 960;
    constexpr std::int32_t OriginY = 540;
    std::vector<Triple> sample = Sample();
    sample.push_back({ 0, 0, 0 });
    int checked = 0, touches = 0;
    for (const Triple& t : sample) {
        const SolutionInput input = InputFromPositions(t.pa, t.pb, t.pc);
        SCOPED_TRACE(input.textA + " " + input.textB + " " + input.textC);
        const PlotStory story = TellPlot(input);
        bool touchedInYellow = false;
        ForEachPlotSample(
            OriginX, OriginY, input.CoeffA, input.CoeffB, input.CoeffC, [&](const PlotSample& s) {
                const double y = static_cast<double>(s.yp) / kPixelsPerUnit;
                for (const PlotRegion& region : story.regions) {
                    const bool afterFrom = region.from.empty() || s.x > Parse(region.from) + 0.001L;
                    const bool beforeTo = region.to.empty() || s.x < Parse(region.to) - 0.001L;
                    if (afterFrom && beforeTo && (std::fabs(y) > 0.05 || region.sign == 0)) {
                        EXPECT_EQ(s.yp > 0, region.sign > 0) << "at x = " << s.x;
                        ++checked;
                    }
                }
                if (story.kind == QuadraticCase::DoubleRoot && std::fabs(s.x - story.rootsAt[0]) <= 0.05f) {
                    touchedInYellow = touchedInYellow || s.yp <= 0;
                }
            });
        if (story.kind == QuadraticCase::DoubleRoot
            && std::fabs(story.rootsAt[0]) < OriginX / kPixelsPerUnit) {
            EXPECT_TRUE(touchedInYellow) << "the curve should touch the axis in yellow at " << story.roots[0];
            ++touches;
        }
    }
    EXPECT_GT(checked, 1000000);
    EXPECT_GT(touches, 100);
}

} // namespace plot_words_test
