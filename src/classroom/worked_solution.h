#pragma once
// The worked solution of the inequalities ax² + bx + c > 0 and ax² + bx + c < 0, as a teacher
// writes it on the board: discriminant, roots, vertex, sign table and solution sets. This is
// the model only; wording and layout belong to whoever shows it.
//
// What it states is decided exactly (exact_quadratic.h): the case, the sign table and the sets
// are those of the true trinomial. Its numbers are the window's own, computed by the same
// arithmetic as the solution texts (single-precision coefficients, 80-bit intermediates) and
// written as the window writes them, wherever the window's case is the true one, so that it
// never names a root or a discriminant the window does not show. Where single precision takes
// the window to another case (only ever an exactly zero Δ read a hair above or below zero), the
// numbers are the exact ones rounded to the same four decimals, and `windowDiffers` says so.
#include "classroom/exact_quadratic.h"
#include "localisation/text_tables.h"
#include "solver/quadratic_analysis.h"
#include "solver/solution_texts.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quadrivia
{

// One column of the sign table, left to right: an open interval between two abscissas, or one
// abscissa where the trinomial is zero.
struct SignColumn {
    bool point = false;
    std::string from; // interval: left end, empty for −∞; point: the abscissa
    std::string to; // interval: right end, empty for +∞
    Sign sign = Sign::Zero;
};

// Where an inequality holds, by shape and the number texts that bound it.
enum class SetShape {
    Outside, // x < from or x > to (≤, ≥ when closed)
    Between, // from < x < to (≤ when closed)
    AllExcept, // every x but from
    Everywhere,
    Nowhere,
    Above, // x > from (≥ when closed)
    Below, // x < from (≤ when closed)
    Only, // x = from and no other x
};

struct SolutionSet {
    SetShape shape = SetShape::Nowhere;
    std::string from;
    std::string to;
    bool closed = false; // Outside, Between, Above, Below: the bounds belong to the set
    friend bool operator==(const SolutionSet&, const SolutionSet&) = default;
};

struct WorkedSolution {
    // The window's arithmetic, as its texts use it.
    QuadraticAnalysis analysis;
    // The true trinomial, and its case, which the worked solution follows.
    ExactQuadratic exact;
    QuadraticCase kind = QuadraticCase::Constant;
    // The window's case (analysis.kind) is not the true one: Δ is exactly 0, but with the
    // coefficients as single precision holds them the window's D is a hair above zero (two roots
    // a hair apart) or below it (no roots).
    bool windowDiffers = false;
    Sign signA = Sign::Zero;
    Sign signB = Sign::Zero;
    Sign signC = Sign::Zero;
    // The coefficients as a person writes them: "1", "-2", "0.5", "0", from the edits' texts.
    std::string a;
    std::string b;
    std::string c;
    // Number texts, set where the case has them (empty otherwise).
    std::string D; // a ≠ 0
    std::string sqrtD; // TwoRoots
    std::string x1; // TwoRoots: the smaller root
    std::string x2; // TwoRoots: the larger root
    std::string x0; // DoubleRoot
    std::string r; // FirstDegree
    std::string vertexX; // a ≠ 0: −b / (2a)
    std::string vertexY; // a ≠ 0: −D / (4a)
    std::vector<SignColumn> signs;
    SolutionSet greater; // ax² + bx + c > 0
    SolutionSet less; // ax² + bx + c < 0
    SolutionSet greaterOrEqual; // ax² + bx + c ≥ 0
    SolutionSet lessOrEqual; // ax² + bx + c ≤ 0
    // The window's texts for the same input and language, Windows-1252.
    SolutionTexts window;
};

// The set of one relation, from its exact intervals: its finite ends are roots of the
// trinomial, each written as the worked solution writes that root.
SolutionSet SetFromIntervals(const std::vector<ExactInterval>& pieces, const ExactQuadratic& exact,
    const std::vector<std::string>& rootTexts);

// The worked solution's numbers for the roots, left to right (x₁ and x₂, x₀, or r).
std::vector<std::string> RootTexts(const WorkedSolution& solution);

WorkedSolution BuildWorkedSolution(
    const SolutionInput& input, const TextTables& tables, std::uint8_t LanguageIndex);

// A coefficient's edit text as a person writes the number: "1.00" → "1", "-0.50" → "-0.5".
std::string PlainCoefficientText(const std::string& editText);

} // namespace quadrivia
