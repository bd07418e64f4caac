#pragma once
// The calculator's one-number memory: M+ and M- add or take away the last successful result,
// CM empties it. Kept in the evaluator's library because it reads the evaluator's state and its
// display text is the calculator's number text; the window only shows MemoryText.
#include "generale/evaluator.h"

#include <cstdint>
#include <string>

namespace quadrivia
{

struct CalculatorMemory {
    // Changed only by the memory keys; 0 when the program starts. Summed in 80 bits, so a long
    // run of M+ keeps the digits a float would lose.
    Extended MemoryValue = 0;
    // What the memory display shows (Windows-1252): empty before the first M+ or M- and after CM,
    // else FormatCalcNumber(MemoryValue).
    std::string MemoryText;
};

enum class MemoryKey : std::uint8_t { Plus, Minus, Clear };

// Applies one memory key. M+ and M- take evaluator.ResultValue only when the last evaluation
// succeeded (EvalOk); otherwise they do nothing. Returns whether the memory changed, that is
// whether the display must show MemoryText anew (CM always does).
bool PressMemoryKey(CalculatorMemory& memory, MemoryKey key, const EvaluatorState& evaluator);

} // namespace quadrivia
