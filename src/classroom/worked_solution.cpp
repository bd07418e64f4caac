/*
 * Builds the model of a worked solution by running the same coefficients through two computations,
 * the window's single-precision one and an exact one in whole hundredths. BuildWorkedSolution
 * takes the case from the exact result and the number texts from the window's, unless the two
 * disagree on the case. It then lays out the sign columns for that case and turns the exact
 * intervals of the four relations into solution sets. SetFromIntervals writes the bounds with the
 * texts from RootTexts, so a root reads the same in the sign table and in the sets. The root texts
 * therefore have to be filled in first.
 */
#include "classroom/worked_solution.h"

#include "extended/extended.h"

#include <cmath>

namespace quadrivia
{

namespace
{

Sign SignOf(float value)
{
    return value > 0 ? Sign::Positive : (value < 0 ? Sign::Negative : Sign::Zero);
}

Sign Opposite(Sign sign)
{
    return sign == Sign::Positive ? Sign::Negative : (sign == Sign::Negative ? Sign::Positive : Sign::Zero);
}

SignColumn Interval(std::string from, std::string to, Sign sign)
{
    return SignColumn { false, std::move(from), std::move(to), sign };
}

SignColumn Point(std::string at)
{
    return SignColumn { true, std::move(at), std::string(), Sign::Zero };
}

} // namespace

std::string PlainCoefficientText(const std::string& editText)
{
    std::string text = editText;
    // The test for a point keeps whole numbers whole: "100" is left alone, while "10.00" loses its
    // zeros, then the bare point, and becomes "10". "-0.00" is cut to "-0", which the last line
    // turns into "0".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

SolutionSet SetFromIntervals(const std::vector<ExactInterval>& pieces, const ExactQuadratic& exact,
    const std::vector<std::string>& rootTexts)
{
    // Finds the root by exact comparison and returns the text at the same index, so rootTexts must
    // be in the order of exact.roots.
    const auto text = [&](const std::optional<ExactNumber>& at) {
        for (std::size_t k = 0; k < exact.roots.size() && k < rootTexts.size(); ++k) {
            if (at && exact.roots[k] == *at) {
                return rootTexts[k];
            }
        }
        return std::string(); // never: every finite end is a root
    };
    if (pieces.empty()) {
        return SolutionSet { SetShape::Nowhere, "", "", false };
    }
    if (pieces.size() >= 2) {
        const ExactInterval& left = pieces.front();
        const ExactInterval& right = pieces.back();
        // Two pieces meeting at one value leave out just that point: x² + 4x + 4 > 0 holds on both
        // sides of -2 and gives AllExcept with from "-2".
        if (left.to.at == right.from.at) {
            return SolutionSet { SetShape::AllExcept, text(left.to.at), "", false };
        }
        return SolutionSet { SetShape::Outside, text(left.to.at), text(right.from.at), left.to.closed };
    }
    const ExactInterval& only = pieces.front();
    if (!only.from.at && !only.to.at) {
        return SolutionSet { SetShape::Everywhere, "", "", false };
    }
    if (!only.from.at) {
        return SolutionSet { SetShape::Below, text(only.to.at), "", only.to.closed };
    }
    if (!only.to.at) {
        return SolutionSet { SetShape::Above, text(only.from.at), "", only.from.closed };
    }
    // The tests above have returned for an unbounded interval, so both ends hold a value here and
    // can be dereferenced. For x² + 4x + 4 ≤ 0 they are both -2 and the set is Only.
    if (*only.from.at == *only.to.at) {
        return SolutionSet { SetShape::Only, text(only.from.at), "", true };
    }
    return SolutionSet { SetShape::Between, text(only.from.at), text(only.to.at), only.from.closed };
}

std::vector<std::string> RootTexts(const WorkedSolution& w)
{
    switch (w.kind) {
    case QuadraticCase::TwoRoots:
        return { w.x1, w.x2 };
    case QuadraticCase::DoubleRoot:
        return { w.x0 };
    case QuadraticCase::FirstDegree:
        return { w.r };
    case QuadraticCase::NoRealRoots:
    case QuadraticCase::Constant:
        break;
    }
    return {};
}

WorkedSolution BuildWorkedSolution(
    const SolutionInput& input, const TextTables& tables, std::uint8_t LanguageIndex)
{
    WorkedSolution w;
    w.window = ComputeSolutionTexts(input, tables, LanguageIndex, 0.0f);
    const float a = input.CoeffA;
    const float b = input.CoeffB;
    const float c = input.CoeffC;
    w.analysis = AnalyseQuadratic(a, b, c);
    const QuadraticAnalysis& q = w.analysis;
    w.exact = AnalyseExactly(HundredthsOf(a), HundredthsOf(b), HundredthsOf(c));
    const ExactQuadratic& e = w.exact;
    w.kind = e.kind;
    w.windowDiffers = w.kind != q.kind;
    w.signA = SignOf(a);
    w.signB = SignOf(b);
    w.signC = SignOf(c);
    w.a = PlainCoefficientText(input.textA);
    w.b = PlainCoefficientText(input.textB);
    w.c = PlainCoefficientText(input.textC);
    // Where the window is in the true case, its numbers; where not, it has none for this case.
    const auto number = [&](float windowValue, const ExactNumber& exactValue) {
        return w.windowDiffers ? FourDecimalText(exactValue) : NumberText(windowValue);
    };

    if (a != 0) {
        // The vertex in the same arithmetic as the roots: its abscissa is the double root's
        // formula. Its ordinate, −Δ / (4a), is worked out as c − b² / (4a) from the coefficients
        // rather than from the stored D, whose rounding to single precision would show: for
        // -0.01x² - 6x + 6 the stored D gives 906.0001 where the vertex lies at 906.
        const Extended xa = a;
        const Extended xb = b;
        const Extended xc = c;
        // e.D comes from coefficients in hundredths, so it is 10000 times the discriminant: 1, -3,
        // 2 become 100, -300, 200 and give 90000 - 80000 = 10000, which stands for 1. Its square
        // root is scaled by 100, as in the TwoRoots case below.
        w.D = number(q.D, MakeRational(e.D, 10000));
        w.vertexX = number(static_cast<float>(-xb / (2 * xa)), e.vertexX);
        w.vertexY = number(static_cast<float>(xc - xb * xb / (4 * xa)), e.vertexY);
    }

    const Sign outer = w.signA;
    switch (w.kind) {
    case QuadraticCase::TwoRoots:
        w.sqrtD
            = number(static_cast<float>(Sqrt(static_cast<Extended>(q.D))), MakeExactNumber(0, 1, e.D, 100));
        w.x1 = number(q.lo, e.roots[0]);
        w.x2 = number(q.hi, e.roots[1]);
        // Outside the roots the sign is that of a and between them the opposite; x² - 3x + 2 gives
        // +, 0, -, 0, + around 1 and 2.
        w.signs = { Interval("", w.x1, outer), Point(w.x1), Interval(w.x1, w.x2, Opposite(outer)),
            Point(w.x2), Interval(w.x2, "", outer) };
        break;
    case QuadraticCase::DoubleRoot:
        w.x0 = number(q.r0, e.roots.front());
        w.signs = { Interval("", w.x0, outer), Point(w.x0), Interval(w.x0, "", outer) };
        break;
    case QuadraticCase::NoRealRoots:
        w.signs = { Interval("", "", outer) };
        break;
    case QuadraticCase::FirstDegree:
        w.r = number(q.r, e.roots.front());
        // To the left of the root bx + c has the sign opposite to b: for -2x + 4 the columns are
        // positive, zero at 2, negative.
        w.signs = { Interval("", w.r, Opposite(w.signB)), Point(w.r), Interval(w.r, "", w.signB) };
        break;
    case QuadraticCase::Constant:
        w.signs = { Interval("", "", w.signC) };
        break;
    }
    // The sets of all four relations from the exact intervals, bounded by the numbers above.
    const std::vector<std::string> roots = RootTexts(w);
    w.greater = SetFromIntervals(SolutionIntervals(e, Relation::Greater), e, roots);
    w.less = SetFromIntervals(SolutionIntervals(e, Relation::Less), e, roots);
    w.greaterOrEqual = SetFromIntervals(SolutionIntervals(e, Relation::GreaterOrEqual), e, roots);
    w.lessOrEqual = SetFromIntervals(SolutionIntervals(e, Relation::LessOrEqual), e, roots);
    return w;
}

} // namespace quadrivia
