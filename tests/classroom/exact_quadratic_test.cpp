// The exact arithmetic of the worked solution: numbers (p + k√d)/q in one normal form, compared
// and rounded exactly, and the sign table and solution sets of the four relations.
#include "classroom/exact_quadratic.h"
#include "classroom/worksheet_exercises.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace quadrivia;

__extension__ typedef __int128 Wide128;

std::string Fields(const ExactNumber& x)
{
    return std::to_string(x.p) + " " + std::to_string(x.k) + " " + std::to_string(x.d) + " "
        + std::to_string(x.q);
}

long double ExactValue(const ExactNumber& x)
{
    return (static_cast<long double>(x.p)
               + static_cast<long double>(x.k) * std::sqrt(static_cast<long double>(x.d)))
        / static_cast<long double>(x.q);
}

TEST(ExactNumber, OneFormForEachValue)
{
    struct Case {
        std::int64_t p, k, d, q;
        const char* fields;
    };
    const Case cases[] = {
        { 2, 2, 8, 2, "1 2 2 1" }, // (2 + 2√8) / 2 = 1 + 2√2
        { 3, 1, 9, 6, "1 0 0 1" }, // a square root that is whole
        { -4, 6, 12, -2, "2 -6 3 1" }, // the denominator made positive
        { 0, 0, 5, -7, "0 0 0 1" },
        { 5, 0, 7, 10, "1 0 0 2" },
        { 120, -1, 1800000, 1200, "1 -5 5 10" }, // √1800000 = 600√5
        { -7, 3, 1, 4, "-1 0 0 1" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fields(MakeExactNumber(c.p, c.k, c.d, c.q)), c.fields) << c.p << " " << c.k << " " << c.d;
    }
}

TEST(ExactNumber, ComparesLikeTheRealNumbersOnRandomPairs)
{
    SeededGenerator rng(4021);
    const auto whole = [&](int span) { return static_cast<std::int64_t>(rng.below(2 * span + 1)) - span; };
    for (int i = 0; i < 200000; ++i) {
        // Small radicands often, so that equal roots and shared radicands come up.
        const auto draw = [&] {
            const std::int64_t d = rng.below(3) == 0 ? static_cast<std::int64_t>(rng.below(12))
                                                     : static_cast<std::int64_t>(rng.below(2000000));
            std::int64_t q = whole(1200);
            q = q == 0 ? 1 : q;
            return MakeExactNumber(whole(1200), whole(1400), d, q);
        };
        const ExactNumber x = draw();
        const ExactNumber y = draw();
        const long double difference = ExactValue(x) - ExactValue(y);
        const int expected = difference > 0 ? 1 : -1;
        if (std::fabs(difference) > 1e-12L * (1 + std::fabs(ExactValue(x)))) {
            ASSERT_EQ(CompareExact(x, y), expected) << Fields(x) << " vs " << Fields(y);
        }
        ASSERT_EQ(CompareExact(x, y), -CompareExact(y, x)) << Fields(x) << " vs " << Fields(y);
        ASSERT_EQ(CompareExact(x, x), 0) << Fields(x);
        // The same value written another way: a square moved under the root, all fields scaled.
        const std::int64_t m = 1 + static_cast<std::int64_t>(rng.below(9));
        const std::int64_t s = 1 + static_cast<std::int64_t>(rng.below(5));
        const ExactNumber again = MakeExactNumber(x.p * m * s, x.k * m, x.d * s * s, x.q * m * s);
        ASSERT_EQ(again, x) << Fields(x);
        ASSERT_EQ(CompareExact(again, x), 0) << Fields(x);
    }
}

// Roots so close that only an exact comparison tells them apart.
TEST(ExactNumber, TellsApartNumbersNoDoubleCan)
{
    // 99√2 = 140.00714267493..., against rationals a few units of the eleventh decimal away.
    EXPECT_EQ(CompareExact(MakeExactNumber(0, 99, 2, 1), MakeRational(14000714267494, 100000000000)), -1);
    EXPECT_EQ(CompareExact(MakeExactNumber(0, 99, 2, 1), MakeRational(14000714267493, 100000000000)), 1);
    EXPECT_EQ(CompareExact(MakeExactNumber(0, 1, 2, 1), MakeExactNumber(0, 1, 10, 1)), -1);
    EXPECT_EQ(CompareExact(MakeExactNumber(-1000, 1, 1000001, 1), MakeRational(1, 2000)), -1);
    EXPECT_EQ(CompareExact(MakeExactNumber(-1000, 1, 1000001, 1), MakeRational(1, 2001)), 1);
}

// Four decimals by long division, rounding half away from zero: an independent rational rounding.
std::string LongDivisionText(std::int64_t n, std::int64_t m)
{
    if (m < 0) {
        n = -n;
        m = -m;
    }
    const bool negative = n < 0;
    const Wide128 scaled = static_cast<Wide128>(negative ? -n : n) * 10000;
    Wide128 units = scaled / m;
    if (2 * (scaled % m) >= m) {
        ++units;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s%lld.%04lld", negative && units != 0 ? "-" : "",
        static_cast<long long>(units / 10000), static_cast<long long>(units % 10000));
    return std::string(buffer).substr(0, 9);
}

TEST(ExactNumber, FourDecimalsRoundedExactly)
{
    // Ties go away from zero, and a text of zeros has no minus sign.
    EXPECT_EQ(FourDecimalText(MakeRational(1, 32)), "0.0313");
    EXPECT_EQ(FourDecimalText(MakeRational(-1, 32)), "-0.0313");
    EXPECT_EQ(FourDecimalText(MakeRational(-1, 20000)), "-0.0001");
    EXPECT_EQ(FourDecimalText(MakeRational(-1, 20001)), "0.0000");
    EXPECT_EQ(FourDecimalText(MakeRational(0, 5)), "0.0000");
    EXPECT_EQ(FourDecimalText(MakeRational(-144, 1)), "-144.0000");
    EXPECT_EQ(FourDecimalText(MakeExactNumber(3, -1, 5, 2)), "0.3820"); // (3 − √5) / 2

    SeededGenerator rng(77);
    for (int i = 0; i < 200000; ++i) {
        const std::int64_t n = static_cast<std::int64_t>(rng.below(2400001)) - 1200000;
        const std::int64_t m = 1 + static_cast<std::int64_t>(rng.below(2400));
        ASSERT_EQ(FourDecimalText(MakeRational(n, m)), LongDivisionText(n, m)) << n << " / " << m;
        // A root: away from a tie (which an irrational number never is, but a long double may
        // not tell), the correctly rounded long double says the same.
        const std::int64_t d = 2 + static_cast<std::int64_t>(rng.below(1800000));
        const ExactNumber root = MakeExactNumber(n / 1000, rng.below(2) == 0 ? 1 : -1, d, m);
        const long double scaled = ExactValue(root) * 10000;
        if (std::fabs(scaled - std::floor(scaled) - 0.5L) > 1e-6L) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.4Lf", ExactValue(root));
            std::string expected = buffer;
            if (expected == "-0.0000") {
                expected = "0.0000";
            }
            ASSERT_EQ(FourDecimalText(root), expected.substr(0, 9)) << Fields(root);
        }
    }
}

TEST(ExactNumber, HundredthsOfEverySpinnerPosition)
{
    for (int p = -600; p <= 600; ++p) {
        ASSERT_EQ(HundredthsOf(static_cast<float>(p / 100.0L)), p);
        ASSERT_EQ(HundredthsOf(static_cast<float>(p) / 100.0f), p);
    }
}

TEST(ExactQuadratic, RelationNames)
{
    EXPECT_EQ(RelationFromName(">"), Relation::Greater);
    EXPECT_EQ(RelationFromName(">="), Relation::GreaterOrEqual);
    EXPECT_EQ(RelationFromName("<"), Relation::Less);
    EXPECT_EQ(RelationFromName("<="), Relation::LessOrEqual);
    EXPECT_EQ(RelationFromName("=>"), std::nullopt);
    EXPECT_EQ(RelationFromName(""), std::nullopt);
    EXPECT_EQ(RelationSymbol(Relation::LessOrEqual), "\u2264");
}

// An interval written as a teacher writes it, with four decimals: "[0.1500, 0.1500]", "(−∞, 1.0000)".
std::string IntervalsText(const std::vector<ExactInterval>& set)
{
    if (set.empty()) {
        return "∅";
    }
    std::string text;
    for (const ExactInterval& piece : set) {
        text += text.empty() ? "" : " ∪ ";
        text += piece.from.closed ? "[" : "(";
        text += piece.from.at ? FourDecimalText(*piece.from.at) : "−∞";
        text += ", ";
        text += piece.to.at ? FourDecimalText(*piece.to.at) : "+∞";
        text += piece.to.closed ? "]" : ")";
    }
    return text;
}

TEST(ExactQuadratic, SetsOfTheFourRelations)
{
    struct Case {
        int A, B, C;
        const char* greater;
        const char* greaterOrEqual;
        const char* less;
        const char* lessOrEqual;
    };
    const Case cases[] = {
        // A perfect square: the isolated point and the whole line.
        { 100, -200, 100, "(−∞, 1.0000) ∪ (1.0000, +∞)", "(−∞, +∞)", "∅", "[1.0000, 1.0000]" },
        { -600, -360, -54, "∅", "[-0.3000, -0.3000]", "(−∞, -0.3000) ∪ (-0.3000, +∞)", "(−∞, +∞)" },
        // Two roots, upwards and downwards.
        { 200, -300, -500, "(−∞, -1.0000) ∪ (2.5000, +∞)", "(−∞, -1.0000] ∪ [2.5000, +∞)",
            "(-1.0000, 2.5000)", "[-1.0000, 2.5000]" },
        { -100, 0, 200, "(-1.4142, 1.4142)", "[-1.4142, 1.4142]", "(−∞, -1.4142) ∪ (1.4142, +∞)",
            "(−∞, -1.4142] ∪ [1.4142, +∞)" },
        // No root.
        { 50, 0, 1, "(−∞, +∞)", "(−∞, +∞)", "∅", "∅" },
        // First degree, constants, and the trinomial that is 0 everywhere.
        { 0, -300, 100, "(−∞, 0.3333)", "(−∞, 0.3333]", "(0.3333, +∞)", "[0.3333, +∞)" },
        { 0, 0, -7, "∅", "∅", "(−∞, +∞)", "(−∞, +∞)" },
        { 0, 0, 0, "∅", "(−∞, +∞)", "∅", "(−∞, +∞)" },
    };
    for (const Case& c : cases) {
        const ExactQuadratic q = AnalyseExactly(c.A, c.B, c.C);
        const std::string where = std::to_string(c.A) + " " + std::to_string(c.B) + " " + std::to_string(c.C);
        EXPECT_EQ(IntervalsText(SolutionIntervals(q, Relation::Greater)), c.greater) << where;
        EXPECT_EQ(IntervalsText(SolutionIntervals(q, Relation::GreaterOrEqual)), c.greaterOrEqual) << where;
        EXPECT_EQ(IntervalsText(SolutionIntervals(q, Relation::Less)), c.less) << where;
        EXPECT_EQ(IntervalsText(SolutionIntervals(q, Relation::LessOrEqual)), c.lessOrEqual) << where;
    }
}

// The sign of Ax² + Bx + C at n / 10⁷, from the integers alone.
Sign SignAtTenMillionths(int A, int B, int C, std::int64_t n)
{
    const Wide128 value = static_cast<Wide128>(A) * n * n + static_cast<Wide128>(B) * n * 10000000
        + static_cast<Wide128>(C) * 100000000000000;
    return value > 0 ? Sign::Positive : (value < 0 ? Sign::Negative : Sign::Zero);
}

bool Admits(Relation relation, Sign sign)
{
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
}

bool Inside(const std::vector<ExactInterval>& set, const ExactNumber& x)
{
    for (const ExactInterval& piece : set) {
        const bool afterFrom
            = !piece.from.at || CompareExact(x, *piece.from.at) > (piece.from.closed ? -1 : 0);
        const bool beforeTo = !piece.to.at || CompareExact(x, *piece.to.at) < (piece.to.closed ? 1 : 0);
        if (afterFrom && beforeTo) {
            return true;
        }
    }
    return false;
}

// On random triples and each relation: at points just either side of every root, between the
// roots and far out, a point is in the set exactly when the trinomial's sign, worked out here
// from the integers, satisfies the relation; every root makes the trinomial exactly 0.
TEST(ExactQuadratic, EverySetHoldsWhereTheSignSaysOnRandomTriples)
{
    SeededGenerator rng(991);
    const auto position = [&] { return static_cast<int>(rng.below(1201)) - 600; };
    for (int i = 0; i < 40000; ++i) {
        const int A = rng.below(6) == 0 ? 0 : position();
        const int B = rng.below(8) == 0 ? 0 : position();
        int C = position();
        // Perfect squares now and then: (mx + n)² scaled, whose Δ is exactly 0.
        if (A != 0 && rng.below(4) == 0 && B % 2 == 0 && (B / 2) * (B / 2) % A == 0) {
            C = (B / 2) * (B / 2) / A;
            if (C < -600 || C > 600) {
                continue;
            }
        }
        const std::string where = std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C);
        const ExactQuadratic q = AnalyseExactly(A, B, C);
        std::vector<std::int64_t> points = { -60000000000, 60000000000, 0 };
        for (const ExactNumber& root : q.roots) {
            ASSERT_EQ(SignAt(q, root), Sign::Zero) << where;
            const long double at = ExactValue(root) * 10000000.0L;
            for (const long double offset : { -4000.0L, -30.0L, 30.0L, 4000.0L }) {
                points.push_back(static_cast<std::int64_t>(std::llround(at + offset)));
            }
        }
        if (q.roots.size() == 2) {
            points.push_back(std::llround((ExactValue(q.roots[0]) + ExactValue(q.roots[1])) * 5000000.0L));
        }
        for (const Relation relation :
            { Relation::Greater, Relation::GreaterOrEqual, Relation::Less, Relation::LessOrEqual }) {
            const std::vector<ExactInterval> set = SolutionIntervals(q, relation);
            for (const std::int64_t n : points) {
                const Sign sign = SignAtTenMillionths(A, B, C, n);
                ASSERT_EQ(Inside(set, MakeRational(n, 10000000)), Admits(relation, sign))
                    << where << " at " << n << "e-7, relation " << static_cast<int>(relation);
                ASSERT_EQ(SignAt(q, MakeRational(n, 10000000)), sign) << where << " at " << n;
            }
            for (const ExactNumber& root : q.roots) {
                ASSERT_EQ(Inside(set, root), Admits(relation, Sign::Zero)) << where;
            }
        }
    }
}

} // namespace
