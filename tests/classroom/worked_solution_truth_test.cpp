// Every statement of a worked solution checked against the trinomial itself, evaluated here in
// integers at points between and beyond its roots: on every triple of the spinners' range whose
// discriminant is exactly 0 (where the window's single precision may see two roots or none),
// and on random triples over the whole range.
#include "classroom/explain_document.h"
#include "classroom/sentences.h"
#include "classroom/worked_solution.h"
#include "classroom/worksheet_exercises.h"
#include "localisation/cp1252.h"
#include "localisation/locale_table.h"
#include "localisation/localisation_state.h"
#include "localisation/startup.h"
#include "localisation/text_tables.h"
#include "source_dir.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace
{
// A namespace of its own: these sources share one compile unit with the other classroom tests.
namespace truth
{

using namespace quadrivia;

__extension__ typedef __int128 I128;

constexpr std::uint8_t kLanguages[]
    = { Italian, English, French, SpanishRequest, PortugueseRequest, GermanRequest };

const TextTables& TablesFor(std::uint8_t language)
{
    static std::map<std::uint8_t, TextTables> tables;
    auto found = tables.find(language);
    if (found == tables.end()) {
        LocalisationState state;
        if (!HasBuiltInWindowWords(language)) {
            state.LanguageIndex = language;
            const LanguageFileOutcome outcome
                = StartupLanguageLoad(state, quadrivia::TestSourceDir() + "/lang", DiskFiles());
            EXPECT_TRUE(outcome.accepted()) << outcome.reason();
        }
        found = tables.emplace(language, state.tables).first;
    }
    return found->second;
}

WorkedSolution Build(int A, int B, int C, std::uint8_t language = Italian)
{
    return BuildWorkedSolution(InputFromPositions(A, B, C), TablesFor(language), WindowWordsColumn(language));
}

// A number text, "-0.1500", in ten-thousandths: -1500.
std::int64_t TenThousandths(const std::string& text)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::size_t dot = text.find('.');
    EXPECT_TRUE(dot != std::string::npos && text.size() == dot + 5) << "[" << text << "]";
    const std::int64_t whole = std::stoll(text.substr(negative ? 1 : 0, dot - (negative ? 1 : 0)));
    const std::int64_t fraction = std::stoll(text.substr(dot + 1));
    return (negative ? -1 : 1) * (whole * 10000 + fraction);
}

// The sign of Ax² + Bx + C at x = n / 10⁷, in integers (A, B, C are the coefficients' hundredths:
// the common factor changes no sign).
Sign SignAtPoint(int A, int B, int C, std::int64_t n)
{
    const I128 value = static_cast<I128>(A) * n * n + static_cast<I128>(B) * n * 10000000
        + static_cast<I128>(C) * 100000000000000;
    return value > 0 ? Sign::Positive : (value < 0 ? Sign::Negative : Sign::Zero);
}

// Where n / 10⁷ lies against a number text: −1 left of it, 0 on it, 1 right of it.
int Side(std::int64_t n, const std::string& bound)
{
    const I128 at = static_cast<I128>(TenThousandths(bound)) * 1000;
    return n < at ? -1 : (n > at ? 1 : 0);
}

bool InColumn(const SignColumn& column, std::int64_t n)
{
    if (column.point) {
        return Side(n, column.from) == 0;
    }
    return (column.from.empty() || Side(n, column.from) > 0) && (column.to.empty() || Side(n, column.to) < 0);
}

bool InSet(const SolutionSet& set, std::int64_t n)
{
    // A closed bound admits the point on it.
    const int edge = set.closed ? 0 : 1;
    switch (set.shape) {
    case SetShape::Outside:
        return Side(n, set.from) <= -edge || Side(n, set.to) >= edge;
    case SetShape::Between:
        return Side(n, set.from) >= edge && Side(n, set.to) <= -edge;
    case SetShape::AllExcept:
        return Side(n, set.from) != 0;
    case SetShape::Everywhere:
        return true;
    case SetShape::Nowhere:
        return false;
    case SetShape::Above:
        return Side(n, set.from) >= edge;
    case SetShape::Below:
        return Side(n, set.from) <= -edge;
    case SetShape::Only:
        return Side(n, set.from) == 0;
    }
    return false;
}

struct Root {
    long double at; // close enough to place points; no statement is decided by it
    std::string text; // the worked solution's number for it
    long double allowance; // how far that number may be from the root
};

// What the triple is, worked out here: the case by the sign of B² − 4AC, the roots by the
// formula in long double.
struct Truth {
    QuadraticCase kind = QuadraticCase::Constant;
    std::int64_t D = 0;
    std::vector<long double> roots;
};

Truth WorkOut(int A, int B, int C)
{
    Truth t;
    if (A != 0) {
        t.D = static_cast<std::int64_t>(B) * B - 4 * static_cast<std::int64_t>(A) * C;
        const long double s = std::sqrt(static_cast<long double>(std::max<std::int64_t>(t.D, 0)));
        if (t.D > 0) {
            t.kind = QuadraticCase::TwoRoots;
            t.roots = { (-B - s) / (2.0L * A), (-B + s) / (2.0L * A) };
            std::sort(t.roots.begin(), t.roots.end());
        } else if (t.D == 0) {
            t.kind = QuadraticCase::DoubleRoot;
            t.roots = { -B / (2.0L * A) };
        } else {
            t.kind = QuadraticCase::NoRealRoots;
        }
    } else if (B != 0) {
        t.kind = QuadraticCase::FirstDegree;
        t.roots = { static_cast<long double>(-C) / B };
    }
    return t;
}

// Whether a four-decimal text is the rational num / den rounded to the nearest (a tie either way).
bool RoundedFrom(const std::string& text, std::int64_t num, std::int64_t den)
{
    // |T − 10⁴·num/den| ≤ 1/2  ⇔  |2·den·T − 2·10⁴·num| ≤ |den|
    const I128 gap = 2 * static_cast<I128>(den) * TenThousandths(text) - 2 * static_cast<I128>(num) * 10000;
    return (gap < 0 ? -gap : gap) <= (den < 0 ? -den : den);
}

// Checks every statement of w about A, B, C; returns what is false, or nothing.
std::string FalseStatements(int A, int B, int C, const WorkedSolution& w)
{
    const std::string where = std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C) + ": ";
    const Truth t = WorkOut(A, B, C);
    std::string wrong;
    const auto expect = [&](bool holds, const std::string& what) {
        if (!holds) {
            wrong += where + what + "\n";
        }
    };
    expect(w.kind == t.kind, "the case");
    expect(!w.windowDiffers || t.D == 0, "the window taken to differ where Δ is not 0");

    // The numbers: exactly rounded where the window differs, else the window's, within what
    // single precision moves (the coefficients by a relative 2^-24, beside four decimals).
    const long double a = A / 100.0L;
    const long double b = B / 100.0L;
    const long double c = C / 100.0L;
    const long double eps = 1e-7L * (b * b + 4 * std::fabs(a * c));
    if (A != 0) {
        if (w.windowDiffers) {
            expect(w.D == "0.0000" && w.vertexY == "0.0000", "Δ or the vertex's ordinate not 0");
            expect(RoundedFrom(w.vertexX, -B, 2 * static_cast<std::int64_t>(A)), "the vertex's abscissa");
        } else {
            expect(std::llabs(TenThousandths(w.D) - t.D) <= 1, "Δ = " + w.D);
            const long double vx = -b / (2 * a);
            const long double vy = c - b * b / (4 * a);
            expect(std::fabs(TenThousandths(w.vertexX) / 1e4L - vx) <= 0.5e-4L + 3e-7L * std::fabs(vx),
                "vertex abscissa " + w.vertexX);
            expect(std::fabs(TenThousandths(w.vertexY) / 1e4L - vy)
                    <= 0.5e-4L + 3e-7L * (std::fabs(c) + 3 * b * b / (4 * std::fabs(a))),
                "vertex ordinate " + w.vertexY);
        }
    }
    // The roots are the table's points, left to right, each near its true root; its intervals
    // are not empty; and the roots named in the text are those points.
    std::vector<std::string> pointTexts;
    for (std::size_t k = 0; k < w.signs.size(); ++k) {
        const SignColumn& column = w.signs[k];
        if (column.point) {
            pointTexts.push_back(column.from);
            expect(column.sign == Sign::Zero, "a root with a sign");
        } else if (!column.from.empty() && !column.to.empty()) {
            expect(TenThousandths(column.from) < TenThousandths(column.to),
                "an empty column " + column.from + " < x < " + column.to);
        }
    }
    expect(pointTexts.size() == t.roots.size(), "the table's roots: " + std::to_string(pointTexts.size()));
    if (!wrong.empty()) {
        return wrong;
    }
    long double allowance = 0.5e-4L + 1e-6L * (1 + (t.roots.empty() ? 0 : std::fabs(t.roots.back())));
    if (t.kind == QuadraticCase::TwoRoots) {
        const long double Delta = t.D / 1e4L;
        const long double spread
            = (std::sqrt(Delta + eps) - std::sqrt(std::max(Delta - eps, 0.0L))) / (2 * std::fabs(a));
        allowance = 1e-4L + spread + 1e-6L * (1 + std::fabs(t.roots[0]) + std::fabs(t.roots[1]));
        expect(pointTexts == std::vector<std::string> { w.x1, w.x2 }, "x₁ and x₂ not the table's roots");
    } else if (t.kind == QuadraticCase::DoubleRoot) {
        expect(pointTexts.front() == w.x0, "x₀ not the table's root");
        if (w.windowDiffers) {
            expect(RoundedFrom(w.x0, -B, 2 * static_cast<std::int64_t>(A)), "x₀ = " + w.x0);
        }
    } else if (t.kind == QuadraticCase::FirstDegree) {
        expect(pointTexts.front() == w.r, "r not the table's root");
    }
    std::vector<Root> roots;
    for (std::size_t k = 0; k < t.roots.size(); ++k) {
        roots.push_back(Root { t.roots[k], pointTexts[k], allowance });
        expect(std::fabs(TenThousandths(pointTexts[k]) / 1e4L - t.roots[k]) <= allowance,
            "root " + pointTexts[k]);
    }
    if (!wrong.empty()) {
        return wrong;
    }

    // The sign table and the sets at points near and between the roots and far out. A point
    // counts only where the texts put it on the same side of each root as the root itself is:
    // elsewhere four decimals cannot say.
    std::vector<long double> points = { -1000.0L, 1000.0L, 0.0L, 0.37L, -2.5L };
    for (std::size_t i = 0; i < roots.size(); ++i) {
        for (const long double offset : { 1e-3L, 1e-2L, 0.5L, 7.0L }) {
            points.push_back(roots[i].at - offset);
            points.push_back(roots[i].at + offset);
        }
        if (i + 1 < roots.size()) {
            points.push_back((roots[i].at + roots[i + 1].at) / 2);
        }
    }
    int counted = 0;
    for (const long double x : points) {
        const std::int64_t n = std::llround(x * 1e7L);
        const bool clear = std::all_of(roots.begin(), roots.end(), [&](const Root& root) {
            const int trueSide = n < root.at * 1e7L ? -1 : 1;
            return std::fabs(n - root.at * 1e7L) > 1 && Side(n, root.text) == trueSide;
        });
        if (!clear) {
            continue;
        }
        ++counted;
        const Sign sign = SignAtPoint(A, B, C, n);
        const std::string at = "at " + std::to_string(static_cast<double>(n / 1e7L)) + ": ";
        const auto column = std::find_if(
            w.signs.begin(), w.signs.end(), [&](const SignColumn& column) { return InColumn(column, n); });
        expect(column != w.signs.end() && column->sign == sign, at + "the sign table's sign");
        expect(InSet(w.greater, n) == (sign == Sign::Positive), at + "> 0");
        expect(InSet(w.less, n) == (sign == Sign::Negative), at + "< 0");
        expect(InSet(w.greaterOrEqual, n) == (sign != Sign::Negative), at + "≥ 0");
        expect(InSet(w.lessOrEqual, n) == (sign != Sign::Positive), at + "≤ 0");
    }
    // The trinomial is 0 at each root: in both sets with "or equal", in neither strict one.
    for (const Root& root : roots) {
        const std::int64_t n = TenThousandths(root.text) * 1000;
        expect(InSet(w.greaterOrEqual, n) && InSet(w.lessOrEqual, n), "a root left out of ≥ 0 or ≤ 0");
        expect(!InSet(w.greater, n) && !InSet(w.less, n), "a root in > 0 or < 0");
    }
    expect(counted >= 2, "too few points to check");
    return wrong;
}

std::vector<std::array<int, 3>> ZeroDiscriminantTriples()
{
    std::vector<std::array<int, 3>> triples;
    for (int A = kMinPosition; A <= kMaxPosition; ++A) {
        if (A == 0) {
            continue;
        }
        for (int B = kMinPosition; B <= kMaxPosition; ++B) {
            // B² − 4AC = 0 with C a whole number of hundredths in range.
            if ((B * B) % (4 * A) == 0 && std::abs(B * B / (4 * A)) <= kMaxPosition) {
                triples.push_back({ A, B, B * B / (4 * A) });
            }
        }
    }
    return triples;
}

std::string WithoutMathMarks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '$'), text.end());
    return text;
}

std::string Text(const Block& block)
{
    std::string text;
    for (const Span& span : block.spans) {
        text += span.text;
    }
    return text;
}

TEST(WorkedSolutionTruth, EveryTripleWhoseDiscriminantIsZero)
{
    const std::vector<std::array<int, 3>> triples = ZeroDiscriminantTriples();
    EXPECT_EQ(triples.size(), 8640u);
    int differs = 0;
    for (const auto& [A, B, C] : triples) {
        const std::string where = std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C);
        const WorkedSolution w = Build(A, B, C);
        ASSERT_EQ(FalseStatements(A, B, C, w), "");
        // Even where the window's case is the true one, its double root is the root rounded.
        ASSERT_TRUE(RoundedFrom(w.x0, -B, 2 * A)) << where << ": " << w.x0;
        differs += w.windowDiffers ? 1 : 0;
    }
    // Single precision must take the window away from the double root somewhere, or this test
    // has nothing to check the exact arithmetic against.
    EXPECT_GT(differs, 0);
}

// The document of each language says Δ = 0 and the double root, and exactly where the window
// shows something else, one sentence why, next to the window's own lines.
TEST(WorkedSolutionTruth, DocumentsOfEveryZeroDiscriminantInEveryLanguage)
{
    for (const auto& [A, B, C] : ZeroDiscriminantTriples()) {
        for (const std::uint8_t language : kLanguages) {
            const std::string where = std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C)
                + ", language " + std::to_string(language);
            const WorkedSolution w = Build(A, B, C, language);
            const ExplainDocument doc = BuildExplanation(w, language);
            const auto say
                = [language](Sentence sentence) { return WithoutMathMarks(Say(sentence, language)); };
            std::vector<std::string> paragraphs;
            for (const Block& block : doc.blocks) {
                paragraphs.push_back(block.kind == Block::Kind::Paragraph ? Text(block) : std::string());
            }
            const auto has = [&](const std::string& text) {
                return std::find(paragraphs.begin(), paragraphs.end(), text) != paragraphs.end();
            };
            ASSERT_TRUE(has(say(Sentence::DiscriminantZero))) << where;
            ASSERT_FALSE(has(say(Sentence::DiscriminantPositive)) || has(say(Sentence::DiscriminantNegative))
                || has(say(Sentence::NoRoots)))
                << where;
            // What the window shows, read from its own lines: two roots put a ";" in one of them,
            // a double root "<>", no roots neither.
            const std::string lines = Cp1252ToUtf8(w.window.positiveSet + w.window.negativeSet);
            const bool windowTwo = lines.find(';') != std::string::npos;
            const bool windowDouble = lines.find("<>") != std::string::npos;
            ASSERT_EQ(w.windowDiffers, !windowDouble) << where;
            const std::string two = say(Sentence::WindowSeesTwoRoots);
            const std::string none = say(Sentence::WindowSeesNoRoots);
            const std::size_t last = doc.blocks.size() - 1;
            ASSERT_GE(last, 2u) << where;
            ASSERT_EQ(doc.blocks[last].kind, Block::Kind::ProgramLines) << where;
            EXPECT_EQ(doc.blocks[last].lines,
                (std::vector<std::string> { Cp1252ToUtf8(EvenBlanks(w.window.positiveSet)),
                    Cp1252ToUtf8(EvenBlanks(w.window.negativeSet)) }))
                << where;
            ASSERT_EQ(paragraphs[last - 1], say(Sentence::ProgramWords)) << where;
            if (windowDouble) {
                ASSERT_FALSE(has(two) || has(none)) << where;
            } else {
                ASSERT_EQ(paragraphs[last - 2], windowTwo ? two : none) << where;
                ASSERT_EQ(std::count(paragraphs.begin(), paragraphs.end(), paragraphs[last - 2]), 1) << where;
            }
        }
    }
}

TEST(WorkedSolutionTruth, RandomTriplesOverTheWholeRange)
{
    SeededGenerator rng(30);
    const auto position = [&] { return static_cast<int>(rng.below(1201)) - 600; };
    for (int i = 0; i < 100000; ++i) {
        // Now and then a zero, so that the first-degree and constant cases come up too.
        const int A = rng.below(8) == 0 ? 0 : position();
        const int B = rng.below(8) == 0 ? 0 : position();
        const int C = position();
        ASSERT_EQ(FalseStatements(A, B, C, Build(A, B, C)), "");
    }
}

} // namespace truth
} // namespace
