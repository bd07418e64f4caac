#pragma once
// The trinomial ax² + bx + c decided exactly, in integers. The spin buttons give whole hundredths,
// so with A = 100a, B = 100b and C = 100c the discriminant B² − 4AC is Δ in whole
// ten-thousandths, and every root is (−B ± √(B² − 4AC)) / (2A): a number of the form
// (p + k·√d) / q with whole p, k, d and q. Signs, roots, the sign table and the solution sets of
// all four inequalities follow from comparisons of such numbers, none of which rounds.
//
// What a teacher's document states is decided here; the window keeps its own single-precision
// arithmetic (solver/quadratic_analysis.h), which differs from this only where Δ is exactly 0.
#include "solver/quadratic_analysis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia
{

enum class Sign { Negative, Zero, Positive };

// (p + k·√d) / q. Made by MakeExactNumber, always in one form: q > 0; d = 0 when k = 0, else d > 1
// with no square factor; p, k and q without a common factor. Two numbers are equal exactly when
// their fields are (1, √d₁ and √d₂ are independent over the rationals for distinct square-free
// d₁, d₂ > 1), so == compares values.
struct ExactNumber {
    std::int64_t p = 0;
    std::int64_t k = 0;
    std::int64_t d = 0;
    std::int64_t q = 1;
    friend bool operator==(const ExactNumber&, const ExactNumber&) = default;
};

// The number (p + k·√d) / q in the form above. q ≠ 0 and d ≥ 0; |p|, |k|, |q| and d below 2^31.
ExactNumber MakeExactNumber(std::int64_t p, std::int64_t k, std::int64_t d, std::int64_t q);
// numerator / denominator, denominator ≠ 0.
ExactNumber MakeRational(std::int64_t numerator, std::int64_t denominator);

// −1, 0 or 1 as x is less than, equal to or greater than y. Exact for numbers whose fields are
// below 2^31 when both share one square root or either is rational, below 2^20 otherwise (every
// number of this header is far inside both).
int CompareExact(const ExactNumber& x, const ExactNumber& y);
Sign SignOf(const ExactNumber& x);

// The number as the window writes one: four decimals, rounded exactly to the nearest (a tie, which
// only a rational number can meet, away from zero), "-" only before a text that is not all zeros,
// cut to 9 characters.
std::string FourDecimalText(const ExactNumber& x);

// A close double, for drawing or a message; never for deciding anything.
double Approximate(const ExactNumber& x);

enum class Relation { Greater, GreaterOrEqual, Less, LessOrEqual };

// ">", "≥", "<", "≤" (UTF-8).
std::string_view RelationSymbol(Relation relation);
// ">", ">=", "<", "<=", as a command line writes them; std::nullopt for anything else.
std::optional<Relation> RelationFromName(std::string_view name);

// One end of an interval: a number, open or closed, or none for −∞ on the left and +∞ on the right.
struct ExactEnd {
    std::optional<ExactNumber> at;
    bool closed = false;
    friend bool operator==(const ExactEnd&, const ExactEnd&) = default;
};

// from..to; a single point x is [x, x], both ends closed.
struct ExactInterval {
    ExactEnd from;
    ExactEnd to;
    friend bool operator==(const ExactInterval&, const ExactInterval&) = default;
};

// One column of the sign table, left to right: an open interval between two roots (or out to
// infinity), or a root, where the trinomial is zero.
struct ExactColumn {
    bool point = false;
    std::optional<ExactNumber> from; // interval: left end, none for −∞; point: the root
    std::optional<ExactNumber> to; // interval: right end, none for +∞; point: none
    Sign sign = Sign::Zero;
    friend bool operator==(const ExactColumn&, const ExactColumn&) = default;
};

struct ExactQuadratic {
    // The coefficients in hundredths, as the spin buttons hold them.
    int A = 0;
    int B = 0;
    int C = 0;
    QuadraticCase kind = QuadraticCase::Constant;
    // B² − 4AC, Δ in ten-thousandths (Δ = D / 10000); 0 unless A ≠ 0.
    std::int64_t D = 0;
    // The distinct real roots in ascending order: two, one (a double root, or the first-degree
    // root) or none. A trinomial that is 0 for every x (A = B = C = 0) has none here.
    std::vector<ExactNumber> roots;
    // A ≠ 0: V = (−B / (2A), −D / (400A)).
    ExactNumber vertexX;
    ExactNumber vertexY;
    // The sign table, left to right; one column without a root.
    std::vector<ExactColumn> columns;
};

// A, B and C between −600 and 600 (any whole numbers whose B² − 4AC stays below 2^31 work).
ExactQuadratic AnalyseExactly(int A, int B, int C);

// The hundredths of a coefficient the spin buttons set (a float nearest to a multiple of 0.01).
int HundredthsOf(float coefficient);

// The sign of Ax² + Bx + C at x (in the coefficients' own units: x is a plain number).
Sign SignAt(const ExactQuadratic& quadratic, const ExactNumber& x);

// Where Ax² + Bx + C relation 0 holds: disjoint intervals, left to right, none for the empty
// set, one (−∞, +∞) for every x. Ends are closed exactly where the relation admits 0, so
// x² − 2x + 1 ≤ 0 gives the single point [1, 1] and x² − 2x + 1 > 0 the two pieces either side.
std::vector<ExactInterval> SolutionIntervals(const ExactQuadratic& quadratic, Relation relation);

} // namespace quadrivia
