#include "generale/calc_memory.h"

namespace quadrivia
{

bool PressMemoryKey(CalculatorMemory& memory, MemoryKey key, const EvaluatorState& evaluator)
{
    if (key == MemoryKey::Clear) {
        memory.MemoryValue = 0;
        memory.MemoryText.clear();
        return true;
    }
    // Only a successful evaluation gives the memory something to take: before the first one,
    // and after a failure, ResultValue is a value the user no longer sees.
    if (!evaluator.EvalOk) {
        return false;
    }
    if (key == MemoryKey::Plus) {
        memory.MemoryValue += evaluator.ResultValue;
    } else {
        memory.MemoryValue -= evaluator.ResultValue;
    }
    memory.MemoryText = FormatCalcNumber(memory.MemoryValue);
    return true;
}

} // namespace quadrivia
