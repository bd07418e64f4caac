#pragma once
// Exact numbers for checking a pupil's answer: whole numbers of any size, fractions of them, and
// quadratic surds p + q√m. The roots of a trinomial with whole-hundredth coefficients are such
// surds, and so is almost everything a pupil writes for them (1 + √2, (3 − √5)/2, 0.6180), so
// every comparison here is decided exactly and never by a rounded value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quadrivia
{

// A signed whole number of any size, as a magnitude in 32-bit limbs (least significant first,
// no leading zero limbs) and a sign. Only what the checker needs: + − ×, comparison.
class BigInt
{
public:
    BigInt() = default;
    BigInt(std::int64_t value); // NOLINT(google-explicit-constructor): numbers mix freely

    int Sign() const;
    bool IsZero() const { return m_limbs.empty(); }
    std::size_t Limbs() const { return m_limbs.size(); }
    // The value when it lies in 0..2^64−1.
    std::optional<std::uint64_t> ToUnsigned() const;
    // The value when it lies in −2^62..2^62, enough for any coefficient, root or digit count.
    std::optional<std::int64_t> ToSmall() const;
    // The size's limbs, least significant first.
    const std::vector<std::uint32_t>& Magnitude() const { return m_limbs; }

    BigInt operator-() const;
    friend BigInt operator+(const BigInt& x, const BigInt& y);
    friend BigInt operator-(const BigInt& x, const BigInt& y);
    friend BigInt operator*(const BigInt& x, const BigInt& y);
    friend int Compare(const BigInt& x, const BigInt& y);
    friend bool operator==(const BigInt& x, const BigInt& y) { return Compare(x, y) == 0; }

private:
    std::vector<std::uint32_t> m_limbs;
    bool m_negative = false;
};

// A fraction num/den with den > 0, kept in lowest terms while both fit in 64 bits (which is
// always, for what a pupil types), unreduced beyond.
struct Rational {
    BigInt num { 0 };
    BigInt den { 1 };

    static Rational Whole(std::int64_t value) { return Rational { value, 1 }; }
    static Rational Fraction(std::int64_t num, std::int64_t den); // den ≠ 0
    int Sign() const { return num.Sign(); }
    bool IsZero() const { return num.IsZero(); }
    std::size_t Limbs() const { return num.Limbs() + den.Limbs(); }
};

Rational operator+(const Rational& x, const Rational& y);
Rational operator-(const Rational& x, const Rational& y);
Rational operator*(const Rational& x, const Rational& y);
Rational operator-(const Rational& x);
// y must not be zero.
Rational operator/(const Rational& x, const Rational& y);
int Compare(const Rational& x, const Rational& y);

// p + q√m, with m a square-free whole number ≥ 2, or q = 0 and m = 1 for a rational number.
struct Surd {
    Rational p;
    Rational q;
    std::uint64_t m = 1;

    static Surd Of(Rational value) { return Surd { std::move(value), Rational {}, 1 }; }
    bool IsRational() const { return q.IsZero(); }
    std::size_t Limbs() const { return p.Limbs() + q.Limbs(); }
};

// Why arithmetic on surds gave no surd.
enum class SurdError : std::uint8_t {
    None,
    TwoRoots, // √2 + √3 is no p + q√m
    DivisionByZero,
    RootOfNegative,
    RootTooLarge, // a radicand beyond 10^12, whose square-free part we do not look for
};

struct SurdResult {
    Surd value;
    SurdError error = SurdError::None;
};

SurdResult Add(const Surd& x, const Surd& y);
SurdResult Subtract(const Surd& x, const Surd& y);
SurdResult Multiply(const Surd& x, const Surd& y);
SurdResult Divide(const Surd& x, const Surd& y);
// The square root of a rational surd ≥ 0.
SurdResult SquareRoot(const Surd& x);
Surd Negate(const Surd& x);

// The sign of x − y (−1, 0, 1), exact even when the two have different radicands.
int Compare(const Surd& x, const Surd& y);

// The largest radicand whose square-free part SquareRoot finds.
inline constexpr std::uint64_t kLargestRadicand = 1'000'000'000'000ULL;

// n = s² · m with m square-free; n ≥ 1 and at most kLargestRadicand.
struct SquareFree {
    std::uint64_t s = 1;
    std::uint64_t m = 1;
};
SquareFree SplitSquare(std::uint64_t n);

// The number as a person writes it: "3", "-1/2", "1.25", "(3 - √5)/2", "-1 + 2√3", with the
// fraction and the root in lowest terms. For messages; every comparison is made on the value.
std::string SurdText(const Surd& x);

} // namespace quadrivia
