// Fuzzes the calculator's "=": any bytes as the entry text, in degrees and in radians, on a
// state carried over as in the window. Beyond "no crash, no undefined behaviour" it checks the
// promises the calculator relies on, and traps when one breaks.
#include "fuzz_support.h"
#include "generale/evaluator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace
{

using quadrivia::fuzz::Require;

bool IsKnownMessage(const std::string& text)
{
    return text.empty() || text == "arcsin or arccos out of range" || text == "sintax error"
        || text == "out of range" || text == "log out of range" || text == "division by 0"
        || text == "overflow";
}

void CheckOne(quadrivia::EvaluatorState& state, std::string_view text)
{
    using quadrivia::EntryOutcome;
    const std::string messageBefore = state.EvalMessage;
    const quadrivia::Extended resultBefore = state.ResultValue;

    const EntryOutcome outcome = quadrivia::EvaluateEntryText(state, text);
    switch (outcome.kind) {
    case EntryOutcome::Kind::Value:
        Require(state.EvalOk && state.EvalMessage.empty());
        Require(outcome.ResultLine == quadrivia::FormatCalcNumber(state.ResultValue));
        Require(!outcome.ResultLine.empty());
        Require(outcome.ResultLine != "-0");
        // The exponent form is always 23 characters.
        Require(outcome.ResultLine.find('E') == std::string::npos || outcome.ResultLine.size() == 23);
        break;
    case EntryOutcome::Kind::PreparationFailed:
        Require(!state.EvalOk && outcome.ResultLine == state.EvalMessage);
        Require(std::memcmp(&state.ResultValue, &resultBefore, 10) == 0);
        if (text.empty()) {
            Require(state.EvalMessage == messageBefore);
        }
        break;
    case EntryOutcome::Kind::EvaluationFailed:
        Require(!state.EvalOk && !state.EvalMessage.empty());
        break;
    case EntryOutcome::Kind::Fault:
        // Phase 1 succeeded (EvalOk true, message cleared); the fault changed neither.
        Require(state.EvalOk && state.EvalMessage.empty());
        Require(std::memcmp(&state.ResultValue, &resultBefore, 10) == 0);
        break;
    }
    Require(IsKnownMessage(state.EvalMessage));
    Require(state.OperatorStack.empty() && state.OutputList.empty() && state.ValueStack.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    quadrivia::EvaluatorState degrees;
    degrees.AngleFactor = quadrivia::kDegreesFactor;
    CheckOne(degrees, text);
    // Again on the same state: the second run starts from what the first left behind.
    CheckOne(degrees, text);

    quadrivia::EvaluatorState radians;
    radians.AngleFactor = quadrivia::kRadiansFactor;
    CheckOne(radians, text);

    // The number texts of arbitrary 80-bit values, not only of floats.
    if (size >= 10) {
        long double value = 0.0L;
        std::memcpy(&value, data, 10);
        const std::string shown = quadrivia::FormatCalcNumber(value);
        Require(!shown.empty() && shown != "-0");
    }
    return 0;
}
