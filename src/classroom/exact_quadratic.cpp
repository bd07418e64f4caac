/*
 * Settles signs, roots and solution sets of a trinomial in integer arithmetic. AnalyseExactly
 * computes the discriminant, builds the roots through MakeExactNumber and lays out the sign table;
 * SolutionIntervals then only walks that table and never goes back to the coefficients.
 * Comparisons come down to SignOfSum, which finds the sign of a whole number plus a multiple of
 * one square root by comparing squares. The functions share no state, but they rely on numbers
 * being in the reduced form MakeExactNumber gives, above all on q > 0.
 */
#include "classroom/exact_quadratic.h"

#include <array>
#include <cmath>
#include <numeric>

namespace quadrivia
{

namespace
{

// GCC and Clang have 128-bit integers on every target we build for, WebAssembly included; the
// products of two fields of a number need them.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 Uint128;

// Negating in unsigned arithmetic keeps the lowest Int128, −2^127, in range; its magnitude 2^127
// has no signed counterpart.
Uint128 Magnitude(Int128 value)
{
    return value < 0 ? Uint128(0) - static_cast<Uint128>(value) : static_cast<Uint128>(value);
}

// Unsigned integers of 320 bits, enough for the squares compared below.
struct Wide {
    // Least significant limb first: limb[0] holds the low 64 bits.
    std::array<std::uint64_t, 5> limb {};
};

Wide WideOf(Uint128 value)
{
    Wide out;
    out.limb[0] = static_cast<std::uint64_t>(value);
    out.limb[1] = static_cast<std::uint64_t>(value >> 64);
    return out;
}

// The product, cut to 320 bits; the callers' bounds keep it inside.
Wide Multiply(const Wide& x, const Wide& y)
{
    Wide out;
    for (std::size_t i = 0; i < x.limb.size(); ++i) {
        Uint128 carry = 0;
        // Stopping at i + j = 5 drops whatever would land above the top limb.
        for (std::size_t j = 0; i + j < out.limb.size(); ++j) {
            // The sum cannot overflow: (2^64 − 1)² + 2·(2^64 − 1) is exactly 2^128 − 1.
            const Uint128 t = static_cast<Uint128>(x.limb[i]) * y.limb[j] + out.limb[i + j] + carry;
            out.limb[i + j] = static_cast<std::uint64_t>(t);
            carry = t >> 64;
        }
    }
    return out;
}

int CompareWide(const Wide& x, const Wide& y)
{
    // Starts at the top limb, since the first difference found there decides. The test i-- > 0
    // lets the unsigned index reach 0 without wrapping inside the body.
    for (std::size_t i = x.limb.size(); i-- > 0;) {
        if (x.limb[i] != y.limb[i]) {
            return x.limb[i] > y.limb[i] ? 1 : -1;
        }
    }
    return 0;
}

int SignOfWhole(Int128 value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// The sign of x + y·√d, d ≥ 0: where the two terms differ in sign, the one with the larger
// square wins.
int SignOfSum(Int128 x, Int128 y, std::int64_t d)
{
    const int sx = SignOfWhole(x);
    // With d = 0 the second term vanishes whatever y is, so it must not count as signed.
    const int sy = d == 0 ? 0 : SignOfWhole(y);
    if (sy == 0) {
        return sx;
    }
    if (sx == 0 || sx == sy) {
        return sy;
    }
    // Only opposite signs get here. For 3 − 2√2 the squares are 9 and 8, so the sum takes the sign
    // of 3. With |x| and |y| at most 2^127 and d below 2^63, y²d stays within 2^317 and fits in a
    // Wide.
    const Wide xx = Multiply(WideOf(Magnitude(x)), WideOf(Magnitude(x)));
    const Wide yyd
        = Multiply(Multiply(WideOf(Magnitude(y)), WideOf(Magnitude(y))), WideOf(static_cast<Uint128>(d)));
    const int larger = CompareWide(xx, yyd);
    return larger > 0 ? sx : (larger < 0 ? sy : 0);
}

// ⌊√n⌋ found digit by digit in base 4, without floating point. For n = 10, bit starts at 4: n
// becomes 6 and root 4; then bit is 1, 6 ≥ 5 holds, and root becomes 2 + 1 = 3.
Uint128 SquareRootFloor(Uint128 n)
{
    Uint128 root = 0;
    Uint128 bit = Uint128(1) << 126;
    // The largest power of 4 not above n. For n = 0 it falls to 0, the next loop is skipped and
    // the root is 0.
    while (bit > n) {
        bit >>= 2;
    }
    while (bit != 0) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
        bit >>= 2;
    }
    return root;
}

// Integer division cuts towards zero, so an inexact quotient of operands with different signs is
// one too high: −7 / 2 gives −3 and is lowered to −4.
Int128 FloorDivide(Int128 numerator, Int128 denominator)
{
    Int128 quotient = numerator / denominator;
    if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) {
        --quotient;
    }
    return quotient;
}

std::string WholeText(Uint128 value)
{
    std::string digits;
    // The body runs once before the test, so 0 is written "0" and not as an empty text.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// k·√d with d's square factors moved into k.
void TakeOutSquares(std::int64_t& k, std::int64_t& d)
{
    // The bound is read again as d shrinks. From k = 1, d = 72: i = 2 gives 2√18, i = 3 gives 6√2,
    // and 16 > 2 ends the loop.
    for (std::int64_t i = 2; i * i <= d; ++i) {
        while (d % (i * i) == 0) {
            d /= i * i;
            k *= i;
        }
    }
}

Sign SignFromWhole(int sign)
{
    return sign > 0 ? Sign::Positive : (sign < 0 ? Sign::Negative : Sign::Zero);
}

Sign OtherSign(Sign sign)
{
    return sign == Sign::Positive ? Sign::Negative : (sign == Sign::Negative ? Sign::Positive : Sign::Zero);
}

ExactColumn OpenColumn(std::optional<ExactNumber> from, std::optional<ExactNumber> to, Sign sign)
{
    return ExactColumn { false, std::move(from), std::move(to), sign };
}

// The root is kept in from alone; SolutionIntervals reads both ends of a point column from there.
ExactColumn RootColumn(const ExactNumber& root)
{
    return ExactColumn { true, root, std::nullopt, Sign::Zero };
}

} // namespace

ExactNumber MakeExactNumber(std::int64_t p, std::int64_t k, std::int64_t d, std::int64_t q)
{
    // Either factor being 0 clears both, so a rational number has a single encoding and == stays
    // valid.
    if (k == 0 || d == 0) {
        k = 0;
        d = 0;
    } else {
        TakeOutSquares(k, d);
        // A perfect square leaves no surd, so k joins p. For x² − 2x − 3 in hundredths, (200 +
        // √160000) / 200 becomes (200 + 400) / 200 and finally 3.
        if (d == 1) {
            p += k;
            k = 0;
            d = 0;
        }
    }
    if (q < 0) {
        p = -p;
        k = -k;
        q = -q;
    }
    // q is positive here, so the divisor is at least 1 even when p and k are both 0; 0 / 5 is
    // reduced to 0 / 1.
    const std::int64_t common = std::gcd(std::gcd(p, k), q);
    return ExactNumber { p / common, k / common, d, q / common };
}

ExactNumber MakeRational(std::int64_t numerator, std::int64_t denominator)
{
    return MakeExactNumber(numerator, 0, 0, denominator);
}

int CompareExact(const ExactNumber& x, const ExactNumber& y)
{
    // x − y = (P + K₁√d₁ − K₂√d₂) / (q₁q₂), and q₁q₂ > 0.
    const Int128 P = static_cast<Int128>(x.p) * y.q - static_cast<Int128>(y.p) * x.q;
    // With at most one distinct square root the difference is P + K√d, a single SignOfSum. The d
    // comes from whichever number has a surd, and is 0 when neither has.
    if (x.k == 0 || y.k == 0 || x.d == y.d) {
        const std::int64_t d = x.k != 0 ? x.d : y.d;
        return SignOfSum(P, static_cast<Int128>(x.k) * y.q - static_cast<Int128>(y.k) * x.q, d);
    }
    const Int128 K1 = static_cast<Int128>(x.k) * y.q;
    const Int128 K2 = static_cast<Int128>(y.k) * x.q;
    // u = P + K₁√d₁ and v = K₂√d₂ are never 0 (the roots are irrational). Of different signs, u − v
    // has u's; of one sign s, u − v has s times the sign of u² − v².
    const int su = SignOfSum(P, K1, x.d);
    const int sv = K2 > 0 ? 1 : -1;
    if (su != sv) {
        return su;
    }
    // u² is P² + K₁²d₁ + 2PK₁√d₁, so u² − v² again holds only one square root. For √2 against √3,
    // X = 2 − 3 = −1 and Y = 0, which gives −1: √2 is smaller.
    const Int128 X = P * P + K1 * K1 * x.d - K2 * K2 * y.d;
    const Int128 Y = 2 * P * K1;
    return su * SignOfSum(X, Y, x.d);
}

Sign SignOf(const ExactNumber& x)
{
    return SignFromWhole(SignOfSum(x.p, x.k, x.d));
}

std::string FourDecimalText(const ExactNumber& x)
{
    // The sign is set aside first, so that rounding ties upwards on |x| rounds them away from
    // zero: −1/20000 becomes "-0.0001".
    const bool negative = SignOf(x) == Sign::Negative;
    const Int128 p = negative ? -static_cast<Int128>(x.p) : x.p;
    const Int128 k = negative ? -static_cast<Int128>(x.k) : x.k;
    // 10⁴·|x| = (10⁴p + k·√(10⁸d)) / q, to the nearest whole number with ties upwards:
    // ⌊(2·10⁴p + 2k·√(10⁸d) + q) / (2q)⌋. Since ⌊(n + t) / m⌋ = ⌊(n + ⌊t⌋) / m⌋ for whole n and
    // m > 0, the square root is needed only to the unit, which an integer square root gives.
    Int128 twiceRoot = 0;
    if (k != 0) {
        // The factor 2k goes under the root: 2k·√(10⁸d) = √(4k²·10⁸·d). Its sign is lost in the
        // square and put back below.
        const Uint128 square = 4 * Magnitude(k) * Magnitude(k) * 100000000u * static_cast<Uint128>(x.d);
        const Uint128 root = SquareRootFloor(square);
        // ⌊−√n⌋ is one below −⌊√n⌋ unless n is a perfect square: for n = 10 the root is 3 and the
        // floor is −4.
        twiceRoot = k > 0 ? static_cast<Int128>(root)
                          : -static_cast<Int128>(root) - (root * root == square ? 0 : 1);
    }
    // For √2 the square is 800000000 and its root 28284; (28284 + 1) / 2 gives 14142, written
    // "1.4142".
    const Int128 scaled = FloorDivide(2 * 10000 * p + twiceRoot + x.q, 2 * static_cast<Int128>(x.q));
    const Uint128 magnitude = Magnitude(scaled);
    // Adding 10000 and dropping the leading 1 keeps the zeros in front: 42 becomes 10042, then
    // "0042".
    const std::string fraction = WholeText(magnitude % 10000 + 10000).substr(1);
    const std::string text
        = (negative && magnitude != 0 ? "-" : "") + WholeText(magnitude / 10000) + "." + fraction;
    return text.substr(0, 9);
}

double Approximate(const ExactNumber& x)
{
    return (static_cast<double>(x.p) + static_cast<double>(x.k) * std::sqrt(static_cast<double>(x.d)))
        / static_cast<double>(x.q);
}

std::string_view RelationSymbol(Relation relation)
{
    switch (relation) {
    case Relation::Greater:
        return ">";
    case Relation::GreaterOrEqual:
        return "\u2265";
    case Relation::Less:
        return "<";
    case Relation::LessOrEqual:
        return "\u2264";
    }
    return ">";
}

std::optional<Relation> RelationFromName(std::string_view name)
{
    if (name == ">") {
        return Relation::Greater;
    }
    if (name == ">=") {
        return Relation::GreaterOrEqual;
    }
    if (name == "<") {
        return Relation::Less;
    }
    if (name == "<=") {
        return Relation::LessOrEqual;
    }
    return std::nullopt;
}

// Rounding matters because a float may lie just under its hundredth: 0.29f times 100 is slightly
// below 29, and a plain cast would give 28.
int HundredthsOf(float coefficient)
{
    // The float is within 2^-24 of p / 100 relatively, so 100 times it is within 0.0001 of p.
    return static_cast<int>(std::lround(static_cast<double>(coefficient) * 100.0));
}

ExactQuadratic AnalyseExactly(int A, int B, int C)
{
    ExactQuadratic out;
    out.A = A;
    out.B = B;
    out.C = C;
    if (A != 0) {
        const Sign outer = A > 0 ? Sign::Positive : Sign::Negative;
        // Widened before multiplying, so the products are formed in 64 bits.
        out.D = static_cast<std::int64_t>(B) * B - 4 * static_cast<std::int64_t>(A) * C;
        out.vertexX = MakeRational(-B, 2 * static_cast<std::int64_t>(A));
        // −Δ / (4a) with Δ = D / 10000 and a = A / 100 is −D / (400A). For x² − 2x − 3, −160000 /
        // 40000 = −4.
        out.vertexY = MakeRational(-out.D, 400 * static_cast<std::int64_t>(A));
        if (out.D > 0) {
            out.kind = QuadraticCase::TwoRoots;
            ExactNumber x1 = MakeExactNumber(-B, -1, out.D, 2 * static_cast<std::int64_t>(A));
            ExactNumber x2 = MakeExactNumber(-B, 1, out.D, 2 * static_cast<std::int64_t>(A));
            // A negative A makes the denominator negative and turns the order of the two roots
            // round. The columns below need x1 on the left.
            if (CompareExact(x1, x2) > 0) {
                std::swap(x1, x2);
            }
            out.roots = { x1, x2 };
            out.columns = { OpenColumn(std::nullopt, x1, outer), RootColumn(x1),
                OpenColumn(x1, x2, OtherSign(outer)), RootColumn(x2), OpenColumn(x2, std::nullopt, outer) };
        } else if (out.D == 0) {
            out.kind = QuadraticCase::DoubleRoot;
            const ExactNumber x0 = out.vertexX;
            out.roots = { x0 };
            out.columns = { OpenColumn(std::nullopt, x0, outer), RootColumn(x0),
                OpenColumn(x0, std::nullopt, outer) };
        } else {
            out.kind = QuadraticCase::NoRealRoots;
            out.columns = { OpenColumn(std::nullopt, std::nullopt, outer) };
        }
    } else if (B != 0) {
        out.kind = QuadraticCase::FirstDegree;
        const Sign right = B > 0 ? Sign::Positive : Sign::Negative;
        const ExactNumber r = MakeRational(-C, B);
        out.roots = { r };
        out.columns = { OpenColumn(std::nullopt, r, OtherSign(right)), RootColumn(r),
            OpenColumn(r, std::nullopt, right) };
    } else {
        out.kind = QuadraticCase::Constant;
        // The zero constant gets one column of sign Zero, so ≥ and ≤ hold for every x while > and
        // < hold nowhere.
        out.columns = { OpenColumn(std::nullopt, std::nullopt, SignFromWhole(C > 0 ? 1 : (C < 0 ? -1 : 0))) };
    }
    return out;
}

Sign SignAt(const ExactQuadratic& quadratic, const ExactNumber& x)
{
    // With x = (p + k√d) / s: s²·(Ax² + Bx + C) = A(p² + k²d) + Bps + Cs² + (2Apk + Bks)·√d.
    const Int128 A = quadratic.A;
    const Int128 B = quadratic.B;
    const Int128 C = quadratic.C;
    const Int128 p = x.p;
    const Int128 k = x.k;
    const Int128 s = x.q;
    const Int128 whole = A * (p * p + k * k * x.d) + B * p * s + C * s * s;
    const Int128 surd = 2 * A * p * k + B * k * s;
    return SignFromWhole(SignOfSum(whole, surd, x.d));
}

std::vector<ExactInterval> SolutionIntervals(const ExactQuadratic& quadratic, Relation relation)
{
    const auto admits = [relation](Sign sign) {
        switch (relation) {
        case Relation::Greater:
            return sign == Sign::Positive;
        case Relation::GreaterOrEqual:
            return sign != Sign::Negative;
        case Relation::Less:
            return sign == Sign::Negative;
        case Relation::LessOrEqual:
            return sign != Sign::Positive;
        }
        return false;
    };
    // Neighbouring columns that both hold make one interval: (−∞, x₀) with x₀ itself and
    // (x₀, +∞) is every x.
    std::vector<ExactInterval> out;
    // The interval still growing; empty while the last column seen was refused.
    std::optional<ExactInterval> open;
    for (const ExactColumn& column : quadratic.columns) {
        if (!admits(column.sign)) {
            if (open) {
                out.push_back(*open);
                open.reset();
            }
            continue;
        }
        // A point column fills only from, which therefore serves as both ends, closed.
        const ExactEnd left = column.point ? ExactEnd { column.from, true } : ExactEnd { column.from, false };
        const ExactEnd right = column.point ? ExactEnd { column.from, true } : ExactEnd { column.to, false };
        if (!open) {
            open = ExactInterval { left, right };
        } else {
            // Only the right end moves; the left keeps the value and closedness of the first
            // column joined. For x² − 2x − 3 ≥ 0, (−∞, −1) grows to (−∞, −1], the middle column
            // ends it, and [3, 3] grows to [3, +∞).
            open->to = right;
        }
    }
    // An interval reaching the last column has no refused column after it to store it.
    if (open) {
        out.push_back(*open);
    }
    return out;
}

} // namespace quadrivia
