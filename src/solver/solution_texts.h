#pragma once
// The text half of UpdateSolution: from the three coefficients and the texts of their edits to
// the five texts of the main window, worded in the current language. Pure: no window, no
// globals; the caller keeps Discriminant between runs and writes the texts into its widgets.
//
// Every text is Windows-1252 bytes ("²" is 0xB2).
#include "localisation/localisation_state.h"
#include "localisation/text_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quadrivia
{

// Spin-button positions are hundredths of a coefficient.
inline constexpr int kMinPosition = -600;
inline constexpr int kMaxPosition = 600;

// CoeffA/CoeffB/CoeffC for a spin-button position: position / 100 rounded to single precision.
float CoefficientFromPosition(int position);

// The two-decimal text of a coefficient's read-only edit for a position: "1.00", "-0.05",
// "0.00" (never "-0.00"), "-6.00". At most 5 characters within -600..600.
std::string CoefficientEditText(int position);

// The spin-button position of a coefficient as a person types it: "1", "-2", "+0.5", "0.05",
// "-6.00", ",5"; a comma is taken as the decimal point. Only a multiple of 0.01 between -6 and 6
// has a position; anything else (other characters, a third decimal that is not 0, a value out
// of range, an empty text) gives std::nullopt.
std::optional<int> PositionFromText(std::string_view text);

// A single-precision value in fixed-point notation with `decimals` digits after the point
// (0..8), no padding, "." as the point. Exact: the float's own binary value is rounded, and a
// decimal tie goes away from zero. "-" only when the value is negative and some shown digit is
// not 0, so no text reads as negative zero. Not cut.
std::string FixedText(float value, int decimals);

// The number texts of the solution: four decimals, cut to 9 characters.
std::string NumberText(float value);

struct SolutionTexts {
    std::string valueOfA; // "  a = 1.0000  "
    std::string equation; // the parabola's, "y = 1.00 x² -2.00 x -3.00"; empty when a = b = 0
    std::string discriminantText; // "  D = 16.0000  "; empty when a = 0
    std::string positiveSet; // the solution set of ax² + bx + c > 0
    std::string negativeSet; // the solution set of ax² + bx + c < 0
    // The new value of the window's Discriminant: recomputed when a ≠ 0, else the previous one.
    float Discriminant = 0.0f;
};

struct SolutionInput {
    float CoeffA = 1.0f;
    float CoeffB = -2.0f;
    float CoeffC = -3.0f;
    // The texts the edits a, b, c show (Windows-1252); the equation is built from these.
    std::string textA = "1.00";
    std::string textB = "-2.00";
    std::string textC = "-3.00";
};

// The texts for the coefficients in `input`, with the words ForWord, AlwaysWord and NeverWord
// of `tables` in column `LanguageIndex` (0..3). `Discriminant` is the value kept from the
// previous run; it comes back unchanged when a = 0.
SolutionTexts ComputeSolutionTexts(
    const SolutionInput& input, const TextTables& tables, std::uint8_t LanguageIndex, float Discriminant);

inline SolutionTexts ComputeSolutionTexts(
    const SolutionInput& input, const LocalisationState& state, float Discriminant)
{
    return ComputeSolutionTexts(input, state.tables, state.LanguageIndex, Discriminant);
}

// The input for three spin-button positions: coefficients and edit texts as the spinners set them.
SolutionInput InputFromPositions(int positionA, int positionB, int positionC);

} // namespace quadrivia
