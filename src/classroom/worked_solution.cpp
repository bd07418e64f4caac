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
        w.signs = { Interval("", w.x1, outer), Point(w.x1), Interval(w.x1, w.x2, Opposite(outer)),
            Point(w.x2), Interval(w.x2, "", outer) };
        {
            const SolutionSet outside { SetShape::Outside, w.x1, w.x2 };
            const SolutionSet between { SetShape::Between, w.x1, w.x2 };
            w.greater = a > 0 ? outside : between;
            w.less = a > 0 ? between : outside;
        }
        break;
    case QuadraticCase::DoubleRoot:
        w.x0 = number(q.r0, e.roots.front());
        w.signs = { Interval("", w.x0, outer), Point(w.x0), Interval(w.x0, "", outer) };
        {
            const SolutionSet allExcept { SetShape::AllExcept, w.x0, "" };
            const SolutionSet nowhere { SetShape::Nowhere, "", "" };
            w.greater = a > 0 ? allExcept : nowhere;
            w.less = a > 0 ? nowhere : allExcept;
        }
        break;
    case QuadraticCase::NoRealRoots:
        w.signs = { Interval("", "", outer) };
        w.greater = { a > 0 ? SetShape::Everywhere : SetShape::Nowhere, "", "" };
        w.less = { a > 0 ? SetShape::Nowhere : SetShape::Everywhere, "", "" };
        break;
    case QuadraticCase::FirstDegree:
        w.r = number(q.r, e.roots.front());
        w.signs = { Interval("", w.r, Opposite(w.signB)), Point(w.r), Interval(w.r, "", w.signB) };
        w.greater = { b > 0 ? SetShape::Above : SetShape::Below, w.r, "" };
        w.less = { b > 0 ? SetShape::Below : SetShape::Above, w.r, "" };
        break;
    case QuadraticCase::Constant:
        w.signs = { Interval("", "", w.signC) };
        w.greater = { c > 0 ? SetShape::Everywhere : SetShape::Nowhere, "", "" };
        w.less = { c < 0 ? SetShape::Everywhere : SetShape::Nowhere, "", "" };
        break;
    }
    return w;
}

} // namespace quadrivia
