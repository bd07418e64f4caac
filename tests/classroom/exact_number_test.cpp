// The checker's exact numbers: whole numbers of any size against the compiler's 128-bit ones,
// the square-free split against numbers built from known factors, and comparisons of surds
// against long double where it can tell them apart.
#include "classroom/exact_number.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace
{

using namespace quadrivia;

// The compiler's own 128-bit integers, an extension, as the reference.
__extension__ using Int128 = __int128;

Int128 Wide(std::int64_t x)
{
    return static_cast<Int128>(x);
}

int SignOf(Int128 x)
{
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

// Whether the big number equals the 128-bit one, built again from its 32-bit digits.
bool Equals(const BigInt& big, Int128 value)
{
    const bool negative = value < 0;
    BigInt rebuilt(0);
    BigInt place(1);
    for (int digit = 0; digit < 4; ++digit) {
        const Int128 part = (negative ? -value : value) >> (32 * digit);
        rebuilt = rebuilt + place * BigInt(static_cast<std::int64_t>(part & 0xFFFFFFFF));
        place = place * BigInt(std::int64_t { 1 } << 32);
    }
    return big == (negative ? -rebuilt : rebuilt);
}

TEST(BigInt, AgreesWithWideIntegersOnRandomOperands)
{
    std::mt19937_64 random(20270103);
    std::uniform_int_distribution<std::int64_t> any(INT64_MIN + 1, INT64_MAX);
    std::uniform_int_distribution<int> bits(0, 62);
    for (int trial = 0; trial < 20000; ++trial) {
        // Operands of every size, not only full 64-bit ones.
        const std::int64_t x = any(random) >> bits(random);
        const std::int64_t y = any(random) >> bits(random);
        const BigInt bx(x);
        const BigInt by(y);
        SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y));
        EXPECT_TRUE(Equals(bx + by, Wide(x) + Wide(y)));
        EXPECT_TRUE(Equals(bx - by, Wide(x) - Wide(y)));
        EXPECT_TRUE(Equals(bx * by, Wide(x) * Wide(y)));
        EXPECT_EQ(Compare(bx, by), SignOf(Wide(x) - Wide(y)));
        EXPECT_EQ((bx - by).Sign(), SignOf(Wide(x) - Wide(y)));
        EXPECT_EQ(
            bx.ToSmall().has_value(), x >= -(std::int64_t { 1 } << 62) && x <= (std::int64_t { 1 } << 62));
        // Past 128 bits: the distributive law and cancellation hold exactly.
        const BigInt big = bx * by * bx;
        EXPECT_EQ((big + by) * bx, big * bx + by * bx);
        EXPECT_EQ(big * by - big * by, BigInt(0));
        EXPECT_EQ(Compare(big * big + BigInt(1), big * big), 1);
    }
}

TEST(SquareFree, SplitsNumbersBuiltFromKnownFactors)
{
    // Distinct primes, two of them beyond the trial division's reach.
    const std::uint64_t primes[] = { 2, 3, 5, 7, 11, 13, 101, 9973, 10007, 10009, 999983 };
    std::mt19937_64 random(7);
    for (int trial = 0; trial < 5000; ++trial) {
        std::uint64_t m = 1;
        for (const std::uint64_t p : primes) {
            if (random() % 4 == 0 && m * p <= 1'000'000'000'000ULL) {
                m *= p;
            }
        }
        std::uint64_t s = 1;
        while (true) {
            const std::uint64_t f = 1 + random() % 50;
            if (s * s * f * f * m > 1'000'000'000'000ULL) {
                break;
            }
            s *= f;
        }
        const SquareFree split = SplitSquare(s * s * m);
        EXPECT_EQ(split.s, s) << s * s * m;
        EXPECT_EQ(split.m, m) << s * s * m;
    }
    // A square of a prime beyond 10^4, and a product of two such primes.
    EXPECT_EQ(SplitSquare(10007ULL * 10007ULL).s, 10007u);
    EXPECT_EQ(SplitSquare(10007ULL * 10007ULL).m, 1u);
    EXPECT_EQ(SplitSquare(10007ULL * 99991ULL).m, 10007ULL * 99991ULL);
    EXPECT_EQ(SplitSquare(1).m, 1u);
}

Surd RandomSurd(std::mt19937_64& random)
{
    std::uniform_int_distribution<std::int64_t> part(-60, 60);
    std::uniform_int_distribution<std::int64_t> den(1, 24);
    const std::uint64_t radicands[] = { 2, 3, 5, 6, 7, 10, 13, 17, 30, 101 };
    Surd x;
    x.p = Rational::Fraction(part(random), den(random));
    x.q = Rational::Fraction(part(random), den(random));
    x.m = radicands[random() % std::size(radicands)];
    if (x.q.IsZero()) {
        x.m = 1;
    }
    return x;
}

long double Value(const Surd& x)
{
    const auto ratio = [](const Rational& r) {
        return static_cast<long double>(*r.num.ToSmall()) / static_cast<long double>(*r.den.ToSmall());
    };
    return ratio(x.p) + ratio(x.q) * std::sqrt(static_cast<long double>(x.m));
}

TEST(Surd, ComparisonsAgreeWithLongDoubleWhereItCanTell)
{
    std::mt19937_64 random(11);
    int told = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const Surd x = RandomSurd(random);
        const Surd y = RandomSurd(random);
        const long double difference = Value(x) - Value(y);
        EXPECT_EQ(Compare(x, x), 0);
        if (std::fabs(difference) > 1e-12L) {
            ++told;
            EXPECT_EQ(Compare(x, y), difference > 0 ? 1 : -1) << SurdText(x) << " against " << SurdText(y);
            EXPECT_EQ(Compare(y, x), difference > 0 ? -1 : 1);
        }
    }
    EXPECT_GT(told, 19000);
}

TEST(Surd, ArithmeticKeepsOneRadicandAndSimplifiesRoots)
{
    const auto root = [](std::int64_t n, std::int64_t d = 1) {
        return SquareRoot(Surd::Of(Rational::Fraction(n, d))).value;
    };
    // √8 is 2√2; √(5/4) is √5/2; √9 is 3; √0 is 0.
    EXPECT_EQ(Compare(root(8), Multiply(Surd::Of(Rational::Whole(2)), root(2)).value), 0);
    EXPECT_EQ(SurdText(root(5, 4)), "\u221a5/2");
    EXPECT_TRUE(root(9).IsRational());
    EXPECT_EQ(SurdText(root(9)), "3");
    EXPECT_EQ(SurdText(root(0)), "0");
    // 1 / (1 + √2) = √2 − 1, by the conjugate.
    const Surd onePlus = Add(Surd::Of(Rational::Whole(1)), root(2)).value;
    EXPECT_EQ(SurdText(Divide(Surd::Of(Rational::Whole(1)), onePlus).value), "-1 + \u221a2");
    EXPECT_EQ(Add(root(2), root(3)).error, SurdError::TwoRoots);
    EXPECT_EQ(Divide(root(2), Surd {}).error, SurdError::DivisionByZero);
    EXPECT_EQ(SquareRoot(Surd::Of(Rational::Whole(-1))).error, SurdError::RootOfNegative);
    // The texts a hint shows.
    EXPECT_EQ(SurdText(Surd { Rational::Fraction(3, 2), Rational::Fraction(-1, 2), 5 }), "(3 - \u221a5)/2");
    EXPECT_EQ(SurdText(Surd::Of(Rational::Fraction(-3, 2))), "-1.5");
    EXPECT_EQ(SurdText(Surd::Of(Rational::Fraction(1, 3))), "1/3");
    EXPECT_EQ(SurdText(Surd { Rational {}, Rational::Fraction(-2, 3), 7 }), "-2\u221a7/3");
    // Beyond 64 bits, digit by digit.
    const BigInt quintillion(1'000'000'000'000'000'000);
    EXPECT_EQ(SurdText(Surd::Of(Rational { -(quintillion * quintillion + BigInt(7)), 3 })),
        "-1000000000000000000000000000000000007/3");
}

} // namespace
