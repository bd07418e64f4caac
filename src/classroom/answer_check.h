#pragma once
// Checks a pupil's solution set of a x² + b x + c REL 0 against the exact one, and names the
// first mistake in the pupil's language.
//
// The coefficients are whole hundredths (the spin buttons' positions, −600..600), so the
// solution is decided exactly (exact_quadratic.h: Δ = B² − 4AC in whole numbers, roots
// (−B ± √Δ) / (2A)), and every number the pupil writes is compared with those roots exactly, as
// a surd p + q√m (answer_reader.h says what is read).
//
// Decimals. The program shows roots with four decimals, and pupils copy or round them; so a
// plain decimal with k ≥ 2 digits after its point stands for a root r when it is r rounded to k
// decimals, that is |d − r| ≤ ½·10^−k (either way on a tie), and no other root is that close.
// A decimal that close to both roots cannot say which it means: that is a mistake of its own
// (too rounded); one that misses a root by less than a unit of its last digit was cut off or
// rounded the wrong way, which is named too (badly rounded). A decimal also stands for a root when it is the
// very number the main window shows for it (its roots are single precision, and for roots beyond about 100
// the fourth decimal there can be a unit or two off the exact rounding): copying the window is not wrong.
// Whole numbers, fractions, roots, sums and decimals with one digit after the point are taken exactly: 1.6 is
// not the root 1.618…, and 0.61 is not 0.6180 (truncated, not rounded).
#include "classroom/answer_reader.h"
#include "classroom/exact_number.h"
#include "classroom/exact_quadratic.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia
{

enum class CheckVerdict : std::uint8_t { Right, Wrong, Unreadable };

// The mistakes, in the order they are looked for: the first that applies is named.
enum class Mistake : std::uint8_t {
    None,
    InfinityClosed, // [−∞ or +∞]
    EndsReversed, // (3, −1) or 3 < x < −1
    TooRounded, // a decimal as close to one root as to the other
    BadlyRounded, // a decimal less than a unit of its last digit off a root: cut, not rounded
    RootWrong, // a number that is no root
    WrongJoin, // right parts joined by "and" where "or" is meant, or the reverse
    SidesSwapped, // the set where the trinomial has the other sign
    EndIncluded, // a root put in where the inequality is strict
    EndExcluded, // a root left out where the inequality allows zero
    EmptyNotWhole, // ∅ where every x solves it
    NotWhole, // another set where every x solves it
    WholeNotEmpty, // ℝ where no x solves it
    NotEmpty, // another set where no x solves it
    EmptyWrong, // ∅ where some x solve it
    WholeWrong, // ℝ where not every x solves it
    MissingPart, // a stretch of solutions left out
    ExtraPart, // a stretch that does not solve it put in
};

struct AnswerCheck {
    CheckVerdict verdict = CheckVerdict::Unreadable;
    Mistake mistake = Mistake::None; // Wrong
    ReadProblem problem = ReadProblem::None; // Unreadable
    // Unreadable: where reading stopped, in bytes of the answer and in characters from 0.
    std::size_t byteOffset = 0;
    std::size_t characterOffset = 0;
    // The number the mistake is about (TooRounded, BadlyRounded, RootWrong, EndIncluded,
    // EndExcluded): as the
    // pupil wrote it where the pupil wrote it, else the exact root.
    std::string number;
};

// `hundredths` holds 100a, 100b, 100c; `answer` is UTF-8.
AnswerCheck CheckAnswer(const std::array<int, 3>& hundredths, Relation relation, std::string_view answer);

// The exact solution of the inequality, written as a mathematician writes it: "∅",
// "ℝ", "{1}", "ℝ \ {1}", or intervals such as "(-∞, -1) ∪ [3, +∞)". For messages and tests.
std::string ExactSolutionText(const std::array<int, 3>& hundredths, Relation relation);

// The verdict in one short sentence ("Right.", "Not right.", "I cannot read the answer."), and
// the hint that follows it: the mistake, or where and why reading stopped; empty when right.
// `answer` is the text checked, quoted from where reading stopped. UTF-8.
std::string CheckVerdictText(const AnswerCheck& check, std::uint8_t language);
std::string CheckHintText(const AnswerCheck& check, std::uint8_t language, std::string_view answer);

} // namespace quadrivia
