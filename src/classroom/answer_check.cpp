#include "classroom/answer_check.h"

#include "solver/quadratic_analysis.h"
#include "solver/solution_texts.h"

#include <algorithm>
#include <utility>

namespace quadrivia
{
namespace
{

// An end of a stretch of the line: −∞, +∞, or a number, closed or open.
struct LineEnd {
    int infinity = 0;
    Surd value;
    bool closed = false;
};

struct Piece {
    LineEnd lo;
    LineEnd hi;
};

// A subset of the line as its stretches left to right: none empty, and between two of them
// always a gap of some length or a missing point. Kept so by every operation below, so two
// sets are equal exactly when their pieces are.
using LineSet = std::vector<Piece>;

int CompareValues(const LineEnd& x, const LineEnd& y)
{
    if (x.infinity != y.infinity) {
        return x.infinity < y.infinity ? -1 : 1;
    }
    return x.infinity != 0 ? 0 : Compare(x.value, y.value);
}

// Which of two lower ends starts first; at one number a closed end does.
int CompareStarts(const LineEnd& x, const LineEnd& y)
{
    const int c = CompareValues(x, y);
    if (c != 0 || x.closed == y.closed) {
        return c;
    }
    return x.closed ? -1 : 1;
}

// Which of two upper ends stops first; at one number an open end does.
int CompareStops(const LineEnd& x, const LineEnd& y)
{
    const int c = CompareValues(x, y);
    if (c != 0 || x.closed == y.closed) {
        return c;
    }
    return x.closed ? 1 : -1;
}

bool SameEnd(const LineEnd& x, const LineEnd& y)
{
    return CompareValues(x, y) == 0 && x.closed == y.closed;
}

bool IsNonEmpty(const Piece& piece)
{
    const int c = CompareValues(piece.lo, piece.hi);
    return c < 0 || (c == 0 && piece.lo.infinity == 0 && piece.lo.closed && piece.hi.closed);
}

bool HasLength(const Piece& piece)
{
    return CompareValues(piece.lo, piece.hi) < 0;
}

LineEnd MinusInfinity()
{
    return LineEnd { -1, {}, false };
}

LineEnd PlusInfinity()
{
    return LineEnd { 1, {}, false };
}

LineSet WholeLine()
{
    return { Piece { MinusInfinity(), PlusInfinity() } };
}

LineSet OnlyIfNonEmpty(Piece piece)
{
    return IsNonEmpty(piece) ? LineSet { std::move(piece) } : LineSet {};
}

LineEnd EndAt(const Surd& value, bool closed)
{
    return LineEnd { 0, value, closed };
}

// The end on the other side of the same number: the gap after [a, 3] starts at 3, open.
LineEnd Flipped(const LineEnd& end)
{
    return LineEnd { end.infinity, end.value, end.infinity == 0 && !end.closed };
}

LineSet ComplementOf(const LineSet& set)
{
    LineSet gaps;
    LineEnd from = MinusInfinity();
    bool fromLeft = true; // the next gap starts at −∞
    for (const Piece& piece : set) {
        if (piece.lo.infinity != -1) {
            Piece gap { fromLeft ? MinusInfinity() : Flipped(from), Flipped(piece.lo) };
            if (IsNonEmpty(gap)) {
                gaps.push_back(std::move(gap));
            }
        }
        from = piece.hi;
        fromLeft = false;
    }
    if (fromLeft) {
        return WholeLine();
    }
    if (from.infinity != 1) {
        Piece gap { Flipped(from), PlusInfinity() };
        if (IsNonEmpty(gap)) {
            gaps.push_back(std::move(gap));
        }
    }
    return gaps;
}

LineSet IntersectionOf(const LineSet& x, const LineSet& y)
{
    LineSet both;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < x.size() && j < y.size()) {
        const Piece& a = x[i];
        const Piece& b = y[j];
        Piece common { CompareStarts(a.lo, b.lo) >= 0 ? a.lo : b.lo,
            CompareStops(a.hi, b.hi) <= 0 ? a.hi : b.hi };
        if (IsNonEmpty(common)) {
            both.push_back(std::move(common));
        }
        const int stops = CompareStops(a.hi, b.hi);
        if (stops <= 0) {
            ++i;
        }
        if (stops >= 0) {
            ++j;
        }
    }
    return both;
}

LineSet UnionOf(const LineSet& x, const LineSet& y)
{
    return ComplementOf(IntersectionOf(ComplementOf(x), ComplementOf(y)));
}

LineSet WithoutOf(const LineSet& x, const LineSet& y)
{
    return IntersectionOf(x, ComplementOf(y));
}

bool SameSet(const LineSet& x, const LineSet& y)
{
    if (x.size() != y.size()) {
        return false;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!SameEnd(x[i].lo, y[i].lo) || !SameEnd(x[i].hi, y[i].hi)) {
            return false;
        }
    }
    return true;
}

bool HasLength(const LineSet& set)
{
    return std::any_of(set.begin(), set.end(), [](const Piece& piece) { return HasLength(piece); });
}

bool IsWhole(const LineSet& set)
{
    return set.size() == 1 && set[0].lo.infinity == -1 && set[0].hi.infinity == 1;
}

// The inequality solved exactly: its roots, left to right, and its solution set.
struct ExactSolution {
    std::vector<Surd> roots;
    LineSet set;
};

bool WantsPositive(Relation relation)
{
    return relation == Relation::Greater || relation == Relation::GreaterOrEqual;
}

Surd SurdOf(const ExactNumber& x)
{
    if (x.k == 0) {
        return Surd::Of(Rational::Fraction(x.p, x.q));
    }
    return Surd { Rational::Fraction(x.p, x.q), Rational::Fraction(x.k, x.q),
        static_cast<std::uint64_t>(x.d) };
}

LineEnd EndOf(const ExactEnd& end, int infinity)
{
    if (!end.at) {
        return LineEnd { infinity, {}, false };
    }
    return EndAt(SurdOf(*end.at), end.closed);
}

// The exact solution, in the checker's own terms.
ExactSolution SolveExactly(const std::array<int, 3>& hundredths, Relation relation)
{
    const ExactQuadratic quadratic = AnalyseExactly(hundredths[0], hundredths[1], hundredths[2]);
    ExactSolution solution;
    for (const ExactNumber& root : quadratic.roots) {
        solution.roots.push_back(SurdOf(root));
    }
    LineSet pieces;
    for (const ExactInterval& interval : SolutionIntervals(quadratic, relation)) {
        pieces.push_back(Piece { EndOf(interval.from, -1), EndOf(interval.to, 1) });
    }
    // Kept in the form every set here has, so that sets compare piece by piece.
    solution.set = UnionOf(pieces, {});
    return solution;
}

Relation OppositeRelation(Relation relation, bool strict)
{
    if (WantsPositive(relation)) {
        return strict ? Relation::Less : Relation::LessOrEqual;
    }
    return strict ? Relation::Greater : Relation::GreaterOrEqual;
}

// |d − r| ≤ ½·10^−k (halves 1: d is r rounded to k decimals, either way on a tie), or
// |d − r| < 10^−k (halves 2: d is r cut off, or rounded the wrong way, at k decimals).
bool WithinUnits(const Surd& decimal, int decimals, const Surd& root, std::int64_t halves)
{
    Rational tolerance = Rational::Fraction(halves, 2);
    for (int k = 0; k < decimals; ++k) {
        tolerance = tolerance * Rational::Fraction(1, 10);
    }
    const SurdResult above = Add(root, Surd::Of(tolerance));
    const SurdResult below = Subtract(root, Surd::Of(tolerance));
    if (halves == 1) {
        return Compare(decimal, below.value) >= 0 && Compare(decimal, above.value) <= 0;
    }
    return Compare(decimal, below.value) > 0 && Compare(decimal, above.value) < 0;
}

// A number text of the window ("-123.4450") as the exact decimal it is.
Rational DecimalValue(const std::string& text)
{
    BigInt digits { 0 };
    BigInt scale { 1 };
    bool point = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits = digits * BigInt(10) + BigInt(c - '0');
            scale = point ? scale * BigInt(10) : scale;
        }
        point = point || c == '.';
    }
    const Rational value = Rational { digits, 1 } / Rational { scale, 1 };
    return !text.empty() && text[0] == '-' ? -value : value;
}

// The roots as the window shows them, left to right, when it sees as many as there are: the
// window works in single precision, and beyond about 100 its fourth decimal can differ from the
// exact root's rounding by a unit or two. A pupil who copies the window is not wrong for that.
std::vector<Rational> WindowRoots(const std::array<int, 3>& hundredths, std::size_t count)
{
    const SolutionInput input = InputFromPositions(hundredths[0], hundredths[1], hundredths[2]);
    const QuadraticAnalysis q = AnalyseQuadratic(input.CoeffA, input.CoeffB, input.CoeffC);
    std::vector<float> shown;
    if (q.kind == QuadraticCase::TwoRoots) {
        shown = { q.lo, q.hi };
    } else if (q.kind == QuadraticCase::DoubleRoot) {
        shown = { q.r0 };
    } else if (q.kind == QuadraticCase::FirstDegree) {
        shown = { q.r };
    }
    std::vector<Rational> roots;
    if (shown.size() == count) {
        for (const float root : shown) {
            roots.push_back(DecimalValue(NumberText(root)));
        }
    }
    return roots;
}

// The pupil's set, from the tree the reader made, with the numbers as matched to the roots.
class Evaluator
{
public:
    // `swapped`: every "or" the pupil wrote read as "and", and every "and" as "or".
    Evaluator(const PupilAnswer& answer, const std::vector<Surd>& values, bool swapped = false)
        : m_answer(answer)
        , m_values(values)
        , m_swapped(swapped)
    {
    }

    LineSet Evaluate(std::size_t node)
    {
        const SetNode& n = m_answer.nodes[node];
        SetKind kind = n.kind;
        if (m_swapped && n.connective) {
            kind = kind == SetKind::Union ? SetKind::Intersection : SetKind::Union;
        }
        switch (kind) {
        case SetKind::Whole:
            return WholeLine();
        case SetKind::Empty:
            return {};
        case SetKind::Interval: {
            const Piece piece { End(n.lo), End(n.hi) };
            if (n.ordered && CompareValues(piece.lo, piece.hi) > 0) {
                m_reversed = true;
            }
            return OnlyIfNonEmpty(piece);
        }
        case SetKind::Points: {
            LineSet points;
            for (const std::size_t number : n.items) {
                const Surd& value = m_values[number];
                points = UnionOf(points, { Piece { EndAt(value, true), EndAt(value, true) } });
            }
            return points;
        }
        case SetKind::Union:
            return UnionOf(Evaluate(n.items[0]), Evaluate(n.items[1]));
        case SetKind::Intersection:
            return IntersectionOf(Evaluate(n.items[0]), Evaluate(n.items[1]));
        case SetKind::Difference:
            return WithoutOf(Evaluate(n.items[0]), Evaluate(n.items[1]));
        }
        return {};
    }

    bool Reversed() const { return m_reversed; }

private:
    LineEnd End(const AnswerEnd& end) const
    {
        if (end.infinity != 0) {
            return LineEnd { end.infinity, {}, false };
        }
        return EndAt(m_values[end.number], end.closed);
    }

    const PupilAnswer& m_answer;
    const std::vector<Surd>& m_values;
    bool m_swapped;
    bool m_reversed = false;
};

AnswerCheck WrongAnswer(Mistake mistake, std::string number = {})
{
    AnswerCheck check;
    check.verdict = CheckVerdict::Wrong;
    check.mistake = mistake;
    check.number = std::move(number);
    return check;
}

// The leftmost point of a set of isolated points.
const Surd& FirstPoint(const LineSet& set)
{
    return set.front().lo.value;
}

std::string EndText(const LineEnd& end)
{
    if (end.infinity != 0) {
        return end.infinity < 0 ? "-\xE2\x88\x9E" : "+\xE2\x88\x9E";
    }
    return SurdText(end.value);
}

} // namespace

AnswerCheck CheckAnswer(const std::array<int, 3>& hundredths, Relation relation, std::string_view answer)
{
    const AnswerReading reading = ReadAnswer(answer);
    if (!reading.answer) {
        AnswerCheck check;
        check.verdict = CheckVerdict::Unreadable;
        check.problem = reading.problem;
        check.byteOffset = reading.byteOffset;
        check.characterOffset = reading.characterOffset;
        return check;
    }
    const PupilAnswer& pupil = *reading.answer;
    const ExactSolution truth = SolveExactly(hundredths, relation);

    // Each number as the pupil meant it: a rounded decimal becomes the root it rounds.
    const std::vector<Rational> window = WindowRoots(hundredths, truth.roots.size());
    std::vector<Surd> values;
    std::vector<bool> tooRounded;
    std::vector<bool> badlyRounded;
    for (const PupilNumber& number : pupil.numbers) {
        Surd value = number.value;
        bool ambiguous = false;
        bool cut = false;
        if (number.decimals >= 2) {
            std::vector<const Surd*> near;
            for (std::size_t i = 0; i < truth.roots.size(); ++i) {
                const bool shown = i < window.size() && number.value.IsRational()
                    && Compare(number.value.p, window[i]) == 0;
                if (shown || WithinUnits(number.value, number.decimals, truth.roots[i], 1)) {
                    near.push_back(&truth.roots[i]);
                }
            }
            if (near.size() == 1) {
                value = *near[0];
            }
            ambiguous = near.size() > 1;
            // Off by less than a unit of its last digit: cut off or rounded the wrong way.
            cut = near.empty() && std::any_of(truth.roots.begin(), truth.roots.end(), [&](const Surd& root) {
                return WithinUnits(number.value, number.decimals, root, 2);
            });
        }
        values.push_back(std::move(value));
        tooRounded.push_back(ambiguous);
        badlyRounded.push_back(cut);
    }
    const auto written = [&](std::size_t i) {
        return std::string(
            answer.substr(pupil.numbers[i].begin, pupil.numbers[i].end - pupil.numbers[i].begin));
    };

    // The mistakes in the order they are looked for: how the set is written, then its numbers,
    // then the set against the solution.
    Evaluator evaluator(pupil, values);
    const LineSet set = evaluator.Evaluate(pupil.root);
    if (pupil.infinityClosed) {
        return WrongAnswer(Mistake::InfinityClosed);
    }
    if (evaluator.Reversed()) {
        return WrongAnswer(Mistake::EndsReversed);
    }
    if (SameSet(set, truth.set)) {
        AnswerCheck check;
        check.verdict = CheckVerdict::Right;
        return check;
    }
    // Every number written must be a root, in the order written.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (tooRounded[i]) {
            return WrongAnswer(Mistake::TooRounded, written(i));
        }
        if (badlyRounded[i]) {
            return WrongAnswer(Mistake::BadlyRounded, written(i));
        }
        const bool isRoot = std::any_of(truth.roots.begin(), truth.roots.end(),
            [&](const Surd& root) { return Compare(values[i], root) == 0; });
        if (!isRoot) {
            return WrongAnswer(Mistake::RootWrong, written(i));
        }
    }
    const bool whole = IsWhole(set);
    const bool empty = set.empty();
    // The right parts joined the wrong way: "x < 1 and x > 2" for "or", or the reverse.
    if (SameSet(Evaluator(pupil, values, true).Evaluate(pupil.root), truth.set)) {
        return WrongAnswer(Mistake::WrongJoin);
    }
    // The opposite inequality solved, strict or not.
    for (const bool strict : { true, false }) {
        if (!whole && !empty
            && SameSet(set, SolveExactly(hundredths, OppositeRelation(relation, strict)).set)) {
            return WrongAnswer(Mistake::SidesSwapped);
        }
    }
    const LineSet missing = WithoutOf(truth.set, set);
    const LineSet extra = WithoutOf(set, truth.set);
    if (!HasLength(missing) && !HasLength(extra)) {
        // They differ only at roots: the first of those decides.
        const bool missingFirst
            = extra.empty() || (!missing.empty() && Compare(FirstPoint(missing), FirstPoint(extra)) < 0);
        const Surd& point = missingFirst ? FirstPoint(missing) : FirstPoint(extra);
        std::string text = SurdText(point);
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (Compare(values[i], point) == 0) {
                text = written(i);
                break;
            }
        }
        return WrongAnswer(missingFirst ? Mistake::EndExcluded : Mistake::EndIncluded, std::move(text));
    }
    // Where the solution lies the set has nothing of length, and the reverse: the sides swapped,
    // whatever the ends.
    const LineSet complement = ComplementOf(truth.set);
    if (HasLength(truth.set) && HasLength(complement) && !HasLength(IntersectionOf(truth.set, set))
        && !HasLength(IntersectionOf(complement, ComplementOf(set)))) {
        return WrongAnswer(Mistake::SidesSwapped);
    }
    if (IsWhole(truth.set)) {
        return WrongAnswer(empty ? Mistake::EmptyNotWhole : Mistake::NotWhole);
    }
    if (truth.set.empty()) {
        return WrongAnswer(whole ? Mistake::WholeNotEmpty : Mistake::NotEmpty);
    }
    if (empty) {
        return WrongAnswer(Mistake::EmptyWrong);
    }
    if (whole) {
        return WrongAnswer(Mistake::WholeWrong);
    }
    // The leftmost stretch where they differ.
    const auto firstStretch = [](const LineSet& part) -> const Piece* {
        for (const Piece& piece : part) {
            if (HasLength(piece)) {
                return &piece;
            }
        }
        return nullptr;
    };
    const Piece* left = firstStretch(missing);
    const Piece* right = firstStretch(extra);
    const bool missingFirst = right == nullptr || (left != nullptr && CompareStarts(left->lo, right->lo) < 0);
    return WrongAnswer(missingFirst ? Mistake::MissingPart : Mistake::ExtraPart);
}

std::string ExactSolutionText(const std::array<int, 3>& hundredths, Relation relation)
{
    const LineSet set = SolveExactly(hundredths, relation).set;
    if (set.empty()) {
        return "\xE2\x88\x85";
    }
    if (IsWhole(set)) {
        return "\xE2\x84\x9D";
    }
    const LineSet gaps = ComplementOf(set);
    if (gaps.size() == 1 && !HasLength(gaps[0])) {
        return "\xE2\x84\x9D \\ {" + SurdText(gaps[0].lo.value) + "}";
    }
    std::string text;
    for (const Piece& piece : set) {
        if (!text.empty()) {
            text += " \xE2\x88\xAA ";
        }
        if (!HasLength(piece)) {
            text += "{" + SurdText(piece.lo.value) + "}";
            continue;
        }
        text += piece.lo.closed ? "[" : "(";
        text += EndText(piece.lo) + ", " + EndText(piece.hi);
        text += piece.hi.closed ? "]" : ")";
    }
    return text;
}

} // namespace quadrivia
