#pragma once
// Reads a solution set as a pupil types it, in any of the classroom's six languages, into the
// numbers written and a small tree of set operations on them. Nothing is decided here about
// whether the answer is right; the checker (answer_check.h) evaluates the tree once it has
// matched the pupil's decimals to the roots.
//
// What is read, anywhere in the answer and in any mix of languages:
//  - inequalities: x < 3, 3 > x, -1 < x ≤ 3, x ≠ 1 (also <>, !=), x = 1, with ≤ ≥ or <= >= =< =>;
//  - intervals: (a, b) [a, b] (a; b], and ]a ; b[ with reversed brackets; ends −∞, +∞, ∞, inf;
//  - braces: {1}, {1; 2}, {} and {x ∈ ℝ : ...} or {x | ...};
//  - whole line and empty set: ℝ, R, IR, ∅, Ø, and words such as "always", "all real numbers",
//    "per ogni x", "tous les réels", "todos los números reales", "alle reellen Zahlen",
//    "never", "no solution", "nessuna soluzione", "aucune solution", "keine Lösung";
//  - joined by or (o, u, ou, oder, v, ∨, ||, ∪, U, ";" and ","), and (e, et, y, und, ∧, ∩, &) and
//    set difference (\, ∖, or − before a bracket or brace), "and" binding more tightly than "or";
//  - before it all, optionally "S =", "S:", "x ∈" (or "x ∉" for the rest of the line), and
//    the window's word "per" / "for" / ...;
//    before or after a part "only" (soltanto, seulement, solamente, somente, nur, ...).
// Numbers: whole, decimals with "." or "," (a comma between digits is a decimal comma unless
// that leaves an interval or a brace unreadable, then it separates), fractions, products and
// sums with √ or "sqrt": 3/2, -0.6180, 1 + √2, (3 − √5)/2, 2√3, sqrt(5)/2.
// Letters compare without case and accents (für = fur, solución = solucion).
#include "classroom/exact_number.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quadrivia
{

// The longest answer read, in characters; a longer one is refused before reading.
inline constexpr std::size_t kLongestAnswer = 400;

enum class ReadProblem : std::uint8_t {
    None,
    Empty, // nothing but blanks
    TooLong, // more than kLongestAnswer characters
    NotUtf8, // a byte sequence that is no UTF-8 character
    NotUnderstood, // reading stopped here
    NumberTooLong, // a numeral of more than 40 digits, or a number that grew beyond our bound
    TwoRoots, // a number with two different square roots in it (√2 + √3)
    DivisionByZero,
    RootOfNegative,
};

struct PupilNumber {
    Surd value;
    // A plain decimal (an optional sign and one numeral with a decimal point): how many digits
    // it has after the point. -1 for anything else (whole numbers, fractions, roots).
    int decimals = -1;
    std::size_t begin = 0; // its bytes in the answer
    std::size_t end = 0;
};

// One end of an interval: −∞, +∞, or a number of the answer, closed or open.
struct AnswerEnd {
    int infinity = 0; // −1 for −∞, +1 for +∞, 0 for a number
    std::size_t number = 0; // index into PupilAnswer::numbers
    bool closed = false;
};

enum class SetKind : std::uint8_t { Whole, Empty, Interval, Points, Union, Intersection, Difference };

struct SetNode {
    SetKind kind = SetKind::Empty;
    AnswerEnd lo; // Interval
    AnswerEnd hi;
    // Interval: written as an interval or as a chain a < x < b, so its ends must come in order;
    // false for a half-line from one inequality.
    bool ordered = false;
    std::vector<std::size_t> items; // Points: numbers; Union, Intersection, Difference: nodes
    // Union, Intersection: written as "or" or "and" between two parts (not made by the reader
    // for a chain such as 1 < x > 3).
    bool connective = false;
};

struct PupilAnswer {
    std::vector<PupilNumber> numbers; // in the order written
    std::vector<SetNode> nodes;
    std::size_t root = 0;
    // A bracket that closes an infinite end: [−∞ or +∞].
    bool infinityClosed = false;
};

struct AnswerReading {
    std::optional<PupilAnswer> answer;
    ReadProblem problem = ReadProblem::None;
    // Where reading stopped (for a problem), in bytes of the text and in characters.
    std::size_t byteOffset = 0;
    std::size_t characterOffset = 0;
};

// `text` is UTF-8.
AnswerReading ReadAnswer(std::string_view text);

} // namespace quadrivia
