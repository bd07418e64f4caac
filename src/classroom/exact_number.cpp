/*
 * Does exact arithmetic in three layers, each built on the one below: signed whole numbers in
 * 32-bit limbs, fractions of them, and surds p + q√m. Magnitudes are handled apart from signs, and
 * zero is the empty limb list with no minus. Sums, products and quotients of fractions pass
 * through Reduced, which keeps the sign in the numerator. Surd operations hand failures back in
 * SurdResult, so a caller looks at the error before using the value. Comparing never rounds: it
 * clears denominators and settles the sign by squaring whole numbers.
 */
#include "classroom/exact_number.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace quadrivia
{
namespace
{

using Limbs = std::vector<std::uint32_t>;

// Keeps one form per value: CompareMagnitude takes more limbs to mean larger, and Sign takes an
// empty list to mean zero, so a leftover zero limb on top would break both.
void Trim(Limbs& limbs)
{
    while (!limbs.empty() && limbs.back() == 0) {
        limbs.pop_back();
    }
}

int CompareMagnitude(const Limbs& x, const Limbs& y)
{
    if (x.size() != y.size()) {
        return x.size() < y.size() ? -1 : 1;
    }
    // With equal lengths, the highest limb that differs decides, so the scan runs from the top
    // down.
    for (std::size_t i = x.size(); i-- > 0;) {
        if (x[i] != y[i]) {
            return x[i] < y[i] ? -1 : 1;
        }
    }
    return 0;
}

Limbs AddMagnitude(const Limbs& x, const Limbs& y)
{
    // One limb more than the longer operand leaves room for the last carry; Trim drops it when it
    // stays zero.
    Limbs sum(std::max(x.size(), y.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        carry += (i < x.size() ? x[i] : 0) + static_cast<std::uint64_t>(i < y.size() ? y[i] : 0);
        sum[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    Trim(sum);
    return sum;
}

// x − y for |x| ≥ |y|.
Limbs SubtractMagnitude(const Limbs& x, const Limbs& y)
{
    Limbs difference(x.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The lowest this can get is 0 − 1 − (2^32 − 1) = −2^32, so a single borrow of 2^32 always
        // brings the digit back into range.
        std::int64_t digit = static_cast<std::int64_t>(x[i]) - borrow - (i < y.size() ? y[i] : 0);
        borrow = digit < 0 ? 1 : 0;
        if (digit < 0) {
            digit += std::int64_t { 1 } << 32;
        }
        difference[i] = static_cast<std::uint32_t>(digit);
    }
    Trim(difference);
    return difference;
}

// Schoolbook multiplication, one row for each limb of x, added into the product as it goes.
Limbs MultiplyMagnitude(const Limbs& x, const Limbs& y)
{
    if (x.empty() || y.empty()) {
        return {};
    }
    Limbs product(x.size() + y.size(), 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < y.size(); ++j) {
            // The largest case, (2^32 − 1)² + 2(2^32 − 1), is exactly 2^64 − 1, so product, old
            // limb and carry together just fit in 64 bits.
            carry += static_cast<std::uint64_t>(x[i]) * y[j] + product[i + j];
            product[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        // Earlier rows ended one limb lower, so this limb is still zero and can be assigned rather
        // than added to.
        product[i + y.size()] = static_cast<std::uint32_t>(carry);
    }
    Trim(product);
    return product;
}

std::uint64_t Gcd(std::uint64_t x, std::uint64_t y)
{
    return std::gcd(x, y);
}

// Lowest terms while both parts fit in 64 bits; keeps sizes small for everything a pupil types.
Rational Reduced(BigInt num, BigInt den)
{
    // Moves a minus sign to the numerator: 6/−4 becomes −6/4 here and −3/2 below. Comparing by
    // cross-multiplication relies on den > 0.
    if (den.Sign() < 0) {
        num = -num;
        den = -den;
    }
    const BigInt magnitude = num.Sign() < 0 ? -num : num;
    const std::optional<std::uint64_t> n = magnitude.ToUnsigned();
    const std::optional<std::uint64_t> d = den.ToUnsigned();
    if (n && d && *n != 0) {
        const std::uint64_t g = Gcd(*n, *d);
        // The reduced parts are rebuilt through std::int64_t, so a quotient above INT64_MAX leaves
        // the fraction as it was, correct but unreduced.
        if (g > 1 && *n / g <= INT64_MAX && *d / g <= INT64_MAX) {
            const auto reducedNum = static_cast<std::int64_t>(*n / g);
            return Rational { num.Sign() < 0 ? -reducedNum : reducedNum, static_cast<std::int64_t>(*d / g) };
        }
    } else if (n && *n == 0) {
        // Zero becomes 0/1 whatever its denominator, even one too long for 64 bits.
        return Rational {};
    }
    return Rational { std::move(num), std::move(den) };
}

// sign(P + Q√m) for whole P, Q and square-free m ≥ 2.
int SignOfSurd(const BigInt& P, const BigInt& Q, std::uint64_t m)
{
    const int sp = P.Sign();
    const int sq = Q.Sign();
    // With no root part, or both parts of one sign, nothing can cancel and no squaring is needed.
    if (sq == 0 || sp == sq) {
        return sp == 0 ? sq : sp;
    }
    if (sp == 0) {
        return sq;
    }
    // Opposite signs: the larger of P² and Q²m wins.
    const int c = Compare(P * P, Q * Q * BigInt(static_cast<std::int64_t>(m)));
    // For 3 − 2√2 this compares 9 with 8, so the positive part wins and the sign is 1.
    return c > 0 ? sp : (c < 0 ? sq : 0);
}

// sign(P + Q√m + R√n) for whole P, Q, R and different square-free m, n ≥ 2.
int SignOfTwoSurds(const BigInt& P, const BigInt& Q, std::uint64_t m, const BigInt& R, std::uint64_t n)
{
    const int su = SignOfSurd(P, Q, m);
    const int sv = R.Sign();
    // Unless u and v pull in opposite directions, the sign is already known; a zero u leaves it to
    // v.
    if (su == 0 || sv == 0 || su == sv) {
        return su == 0 ? sv : su;
    }
    // u = P + Q√m and v = R√n have opposite signs: the sign of u² − v², itself P' + Q'√m,
    // says which is larger in size.
    const BigInt bm(static_cast<std::int64_t>(m));
    const BigInt bn(static_cast<std::int64_t>(n));
    // For 1 + √2 − √5, u² − v² is (1 + 2 − 5) + 2√2 = −2 + 2√2, which is positive, so u is larger
    // in size and its sign is the answer.
    const int c = SignOfSurd(P * P + Q * Q * bm - R * R * bn, BigInt(2) * P * Q, m);
    return c > 0 ? su : (c < 0 ? sv : 0);
}

std::string DecimalDigits(const BigInt& value)
{
    // By 10^9 at a time, the remainders read from the last.
    Limbs limbs = value.Magnitude();
    std::string digits;
    while (!limbs.empty()) {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs.size(); i-- > 0;) {
            // The remainder stays below 10^9, so this fits in 64 bits and the quotient below fits
            // back into one limb.
            const std::uint64_t part = (remainder << 32) | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(part / 1'000'000'000);
            remainder = part % 1'000'000'000;
        }
        Trim(limbs);
        std::string chunk = std::to_string(remainder);
        // Only the leading chunk goes unpadded: 1000000005 gives 5 first, written as 000000005,
        // then 1. Trim has to run before this test so that it recognises the last chunk.
        if (!limbs.empty()) {
            chunk.insert(0, 9 - chunk.size(), '0');
        }
        digits.insert(0, chunk);
    }
    if (digits.empty()) {
        digits = "0";
    }
    return value.Sign() < 0 ? "-" + digits : digits;
}

std::string RationalText(const Rational& x)
{
    const auto num = x.num.ToSmall();
    const auto den = x.den.ToSmall();
    if (num && den) {
        if (*den == 1) {
            return std::to_string(*num);
        }
        // A denominator of only 2s and 5s ends in at most a few decimals: write those.
        int decimals = 0;
        std::int64_t power = 1;
        // Looks for the smallest power of ten that den divides, up to 10^6: 4 stops at 100, while
        // 3 and 128 never succeed and are written as fractions.
        while (decimals < 6 && (power % *den) != 0) {
            power *= 10;
            ++decimals;
        }
        if (power % *den == 0) {
            const std::int64_t digits = *num * (power / *den);
            const std::int64_t size = digits < 0 ? -digits : digits;
            std::string fraction = std::to_string(size % power);
            // Restores zeros lost after the point: 1/20 is 5 hundredths, so "5" becomes "05" and
            // the text 0.05. As den is not 1 here, there is at least one decimal.
            fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
            // The minus is written separately because the whole part may be 0, which would lose
            // it: −1/2 gives −0.5.
            return (digits < 0 ? "-" : "") + std::to_string(size / power) + "." + fraction;
        }
    }
    return DecimalDigits(x.num) + "/" + DecimalDigits(x.den);
}

} // namespace

BigInt::BigInt(std::int64_t value)
{
    m_negative = value < 0;
    // Adding 1 before negating keeps the smallest std::int64_t from overflowing, since its size,
    // 2^63, has no positive counterpart in that type.
    std::uint64_t magnitude
        = m_negative ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    while (magnitude != 0) {
        m_limbs.push_back(static_cast<std::uint32_t>(magnitude));
        magnitude >>= 32;
    }
}

int BigInt::Sign() const
{
    return m_limbs.empty() ? 0 : (m_negative ? -1 : 1);
}

std::optional<std::uint64_t> BigInt::ToUnsigned() const
{
    if (m_negative && !m_limbs.empty()) {
        return std::nullopt;
    }
    // Two limbs hold at most 64 bits, and since no zero limb is kept on top, a third means the
    // value is too large.
    if (m_limbs.size() > 2) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        value = (value << 32) | m_limbs[i];
    }
    return value;
}

std::optional<std::int64_t> BigInt::ToSmall() const
{
    // ToUnsigned refuses negative values, so the size is tested alone and the sign put back at the
    // end.
    const BigInt magnitude = m_negative ? -*this : *this;
    const std::optional<std::uint64_t> value = magnitude.ToUnsigned();
    if (!value || *value > (std::uint64_t { 1 } << 62)) {
        return std::nullopt;
    }
    const auto small = static_cast<std::int64_t>(*value);
    return m_negative ? -small : small;
}

BigInt BigInt::operator-() const
{
    BigInt negated = *this;
    // Zero must not pick up a minus, because Compare reads m_negative directly once the signs
    // agree.
    negated.m_negative = !m_negative && !m_limbs.empty();
    return negated;
}

// Like signs add their sizes; unlike signs take the smaller size from the larger, as
// SubtractMagnitude requires, and keep the larger one's sign: 5 + (−8) gives −(8 − 5) = −3.
BigInt operator+(const BigInt& x, const BigInt& y)
{
    BigInt sum;
    if (x.m_negative == y.m_negative) {
        sum.m_limbs = AddMagnitude(x.m_limbs, y.m_limbs);
        sum.m_negative = x.m_negative;
    } else if (CompareMagnitude(x.m_limbs, y.m_limbs) >= 0) {
        sum.m_limbs = SubtractMagnitude(x.m_limbs, y.m_limbs);
        sum.m_negative = x.m_negative;
    } else {
        sum.m_limbs = SubtractMagnitude(y.m_limbs, x.m_limbs);
        sum.m_negative = y.m_negative;
    }
    // Equal sizes of opposite sign cancel to no limbs, and the sign copied from x may still be a
    // minus.
    sum.m_negative = sum.m_negative && !sum.m_limbs.empty();
    return sum;
}

BigInt operator-(const BigInt& x, const BigInt& y)
{
    return x + (-y);
}

BigInt operator*(const BigInt& x, const BigInt& y)
{
    BigInt product;
    product.m_limbs = MultiplyMagnitude(x.m_limbs, y.m_limbs);
    product.m_negative = x.m_negative != y.m_negative && !product.m_limbs.empty();
    return product;
}

int Compare(const BigInt& x, const BigInt& y)
{
    if (x.Sign() != y.Sign()) {
        return x.Sign() < y.Sign() ? -1 : 1;
    }
    const int magnitude = CompareMagnitude(x.m_limbs, y.m_limbs);
    // Between two negatives the larger size is the smaller number: −7 against −3 compares 7 with
    // 3, giving 1, turned into −1.
    return x.m_negative ? -magnitude : magnitude;
}

Rational Rational::Fraction(std::int64_t num, std::int64_t den)
{
    return Reduced(num, den);
}

Rational operator+(const Rational& x, const Rational& y)
{
    return Reduced(x.num * y.den + y.num * x.den, x.den * y.den);
}

Rational operator-(const Rational& x, const Rational& y)
{
    return Reduced(x.num * y.den - y.num * x.den, x.den * y.den);
}

Rational operator*(const Rational& x, const Rational& y)
{
    return Reduced(x.num * y.num, x.den * y.den);
}

Rational operator-(const Rational& x)
{
    // Changing the sign keeps den positive and the terms as low as they were, so Reduced is not
    // needed.
    return Rational { -x.num, x.den };
}

Rational operator/(const Rational& x, const Rational& y)
{
    // A negative y puts its minus into the denominator, and Reduced moves it up: (1/2) / (−3/4) is
    // 4/−6, then −2/3.
    return Reduced(x.num * y.den, x.den * y.num);
}

int Compare(const Rational& x, const Rational& y)
{
    // Both denominators are positive, so cross-multiplying keeps the order, and unreduced
    // fractions compare just as well as reduced ones.
    return Compare(x.num * y.den, y.num * x.den);
}

SurdResult Add(const Surd& x, const Surd& y)
{
    if (x.IsRational() || y.IsRational() || x.m == y.m) {
        // A rational operand has no radicand of its own to offer, so the other one's is used; if
        // both are rational, m stays 1.
        const std::uint64_t m = x.IsRational() ? y.m : x.m;
        Surd sum { x.p + y.p, x.q + y.q, m };
        // When the roots cancel, as in (1 + √2) + (2 − √2) = 3, m goes back to 1, the form Surd
        // promises for a rational number.
        if (sum.q.IsZero()) {
            sum.m = 1;
        }
        return { std::move(sum) };
    }
    return { {}, SurdError::TwoRoots };
}

Surd Negate(const Surd& x)
{
    return Surd { -x.p, -x.q, x.m };
}

SurdResult Subtract(const Surd& x, const Surd& y)
{
    return Add(x, Negate(y));
}

SurdResult Multiply(const Surd& x, const Surd& y)
{
    // Radicands must match unless one side is rational, so √2 · √3 comes back as TwoRoots.
    if (x.IsRational() || y.IsRational() || x.m == y.m) {
        const std::uint64_t m = x.IsRational() ? y.m : x.m;
        const Rational bm = Rational::Whole(static_cast<std::int64_t>(m));
        // From (p + q√m)(r + s√m) = (pr + qsm) + (ps + qr)√m. √2 · √2 leaves no root part and
        // becomes the rational 2.
        Surd product { x.p * y.p + x.q * y.q * bm, x.p * y.q + x.q * y.p, m };
        if (product.q.IsZero()) {
            product.m = 1;
        }
        return { std::move(product) };
    }
    return { {}, SurdError::TwoRoots };
}

SurdResult Divide(const Surd& x, const Surd& y)
{
    if (y.p.IsZero() && y.q.IsZero()) {
        return { {}, SurdError::DivisionByZero };
    }
    if (y.IsRational()) {
        Surd quotient { x.p / y.p, x.q / y.p, x.m };
        return { std::move(quotient) };
    }
    // Times the conjugate: (p − q√m) / (p² − q²m), whose denominator is rational and not zero
    // because m is square-free.
    const Surd conjugate { y.p, -y.q, y.m };
    const Rational norm = y.p * y.p - y.q * y.q * Rational::Whole(static_cast<std::int64_t>(y.m));
    SurdResult product = Multiply(x, conjugate);
    if (product.error != SurdError::None) {
        return product;
    }
    // The norm is rational, so this second call ends in the branch above. For 1 / (1 + √2) the
    // product is 1 − √2 and the norm −1, giving −1 + √2.
    return Divide(product.value, Surd::Of(norm));
}

SurdResult SquareRoot(const Surd& x)
{
    if (!x.IsRational()) {
        return { {}, SurdError::TwoRoots };
    }
    if (x.p.Sign() < 0) {
        return { {}, SurdError::RootOfNegative };
    }
    // Zero is answered here because SplitSquare needs n ≥ 1.
    if (x.p.IsZero()) {
        return { Surd {} };
    }
    // √(n/d) = √(n·d) / d.
    const std::optional<std::uint64_t> nd = (x.p.num * x.p.den).ToUnsigned();
    // The bound applies to n·d, not to n alone, so a long denominator can also make a root too
    // large.
    if (!nd || *nd > kLargestRadicand) {
        return { {}, SurdError::RootTooLarge };
    }
    const SquareFree split = SplitSquare(*nd);
    // √(9/4) has n·d = 36, so s = 6 and m = 1, and the factor is 6/4 = 3/2. √(1/2) has n·d = 2,
    // giving √2 with the factor 1/2.
    const Rational factor = Rational { static_cast<std::int64_t>(split.s), 1 } / Rational { x.p.den, 1 };
    if (split.m == 1) {
        return { Surd::Of(factor) };
    }
    return { Surd { Rational {}, factor, split.m } };
}

SquareFree SplitSquare(std::uint64_t n)
{
    SquareFree split;
    // Trial division up to 10^4; whatever is left of n ≤ 10^12 then has at most two prime
    // factors, each above 10^4, so it is either a square or square-free.
    for (std::uint64_t f = 2; f <= 10'000 && f * f <= n; ++f) {
        // Pairs of f go to s first, so at most one f is left for m, and afterwards f no longer
        // divides n; composite f therefore find nothing. 72 gives s = 2, m = 2, n = 9, then f = 3
        // makes s = 6: 72 = 6² · 2.
        while (n % (f * f) == 0) {
            n /= f * f;
            split.s *= f;
        }
        if (n % f == 0) {
            split.m *= f;
            n /= f;
        }
    }
    // The whole square root of n ≤ 10^12, by halving: below 2^20.
    std::uint64_t root = 0;
    for (std::uint64_t bit = std::uint64_t { 1 } << 20; bit != 0; bit >>= 1) {
        if ((root + bit) * (root + bit) <= n) {
            root += bit;
        }
    }
    // Catches the square of a prime above 10^4, such as 10007², which the loop cannot reach; any
    // other remainder is square-free and belongs to m.
    if (n > 1 && root * root == n) {
        split.s *= root;
    } else {
        split.m *= n;
    }
    return split;
}

// Subtracts and takes the sign of the difference; only two different radicands make Subtract fail,
// and then both root parts are nonzero.
int Compare(const Surd& x, const Surd& y)
{
    const SurdResult difference = Subtract(x, y);
    if (difference.error == SurdError::None) {
        const Surd& d = difference.value;
        if (d.IsRational()) {
            return d.p.Sign();
        }
        // d.p + d.q√m: times the positive den(p)·den(q), whole.
        return SignOfSurd(d.p.num * d.q.den, d.q.num * d.p.den, d.m);
    }
    // Two different radicands: (x.p − y.p) + x.q√m − y.q√n over one positive denominator.
    const Rational p = x.p - y.p;
    const BigInt scale = p.den * x.q.den * y.q.den;
    const BigInt P = p.num * x.q.den * y.q.den;
    const BigInt Q = x.q.num * p.den * y.q.den;
    // The minus of − y.q√n goes into R, so the three parts simply add up. For √2 against √3 they
    // are 0, 1 and −1, and the sign is −1.
    const BigInt R = -(y.q.num * p.den * x.q.den);
    static_cast<void>(scale);
    return SignOfTwoSurds(P, Q, x.m, R, y.m);
}

std::string SurdText(const Surd& x)
{
    if (x.IsRational()) {
        return RationalText(x.p);
    }
    const std::string root = "\xE2\x88\x9A" + std::to_string(x.m);
    const auto pn = x.p.num.ToSmall();
    const auto pd = x.p.den.ToSmall();
    const auto qn = x.q.num.ToSmall();
    const auto qd = x.q.den.ToSmall();
    // Parts below 2^30 in size keep the common denominator and the scaled numerators below 2^60,
    // so the arithmetic that follows cannot overflow std::int64_t.
    const auto small = [](const std::optional<std::int64_t>& v) {
        return v && *v > -(std::int64_t { 1 } << 30) && *v < (std::int64_t { 1 } << 30);
    };
    if (!small(pn) || !small(pd) || !small(qn) || !small(qd)) {
        return RationalText(x.p) + " + (" + RationalText(x.q) + ")" + root;
    }
    // (P + Q√m) / L over the least common denominator.
    const std::int64_t l = std::lcm(*pd, *qd);
    const std::int64_t P = *pn * (l / *pd);
    const std::int64_t Q = *qn * (l / *qd);
    std::string rootPart = Q == 1 ? root : (Q == -1 ? "-" + root : std::to_string(Q) + root);
    std::string text;
    if (P == 0) {
        text = rootPart;
    } else {
        const std::string qMagnitude = (Q == 1 || Q == -1) ? root : std::to_string(Q < 0 ? -Q : Q) + root;
        // The sign of Q becomes the operator between the parts, so only its size is written after
        // it; a factor of 1 is left out.
        text = std::to_string(P) + (Q < 0 ? " - " : " + ") + qMagnitude;
    }
    if (l == 1) {
        return text;
    }
    // Parentheses are needed only when the fraction bar covers two terms; a lone root is written
    // √2/2.
    return P == 0 ? text + "/" + std::to_string(l) : "(" + text + ")/" + std::to_string(l);
}

} // namespace quadrivia
