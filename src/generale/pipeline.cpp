// The order in which the calculator runs the evaluator, and what its result line shows.
#include "generale/evaluator.h"

namespace quadrivia
{

// Each stage runs only while EvalOk holds, so the first defect found decides the message.
bool PrepareExpression(EvaluatorState& state, std::string_view text)
{
    state.EvalOk = true;
    state.ExprText.assign(text);
    if (state.ExprText.empty()) {
        // Nothing to evaluate: fail, but leave the previous message in place.
        state.EvalOk = false;
        return false;
    }
    // Must see the text as typed, before blanks go; it also clears the previous message, which is
    // why an empty text keeps it.
    CheckLastCharacter(state);
    if (state.EvalOk) {
        NormaliseExpression(state);
    }
    if (state.EvalOk) {
        CheckCharacters(state);
    }
    if (state.EvalOk) {
        // Comes after the character check because it adds characters of its own: "-2" becomes
        // "0-2".
        InsertImplicitOperators(state);
    }
    return state.EvalOk;
}

PreparedResult EvaluatePrepared(EvaluatorState& state)
{
    PreparedResult result;
    // ConvertToPostfix sets EvalOk back to true, so a failed preparation has to be caught here.
    if (!state.EvalOk) {
        return result;
    }
    // The end marker is appended to this copy, leaving ExprText as the plain compact text.
    state.ExprSlots[0] = state.ExprText;
    BeginEvaluation(state, 0);
    try {
        ConvertToPostfix(state, state.ExprSlots[0]);
        if (state.EvalOk) {
            StorePostfixTokens(state);
        }
        if (state.EvalOk) {
            // PopValue needs a non-empty stack, so operands are counted before anything is
            // computed.
            state.EvalOk = CheckOperandCount(state);
        }
        float value = 0.0f;
        if (state.EvalOk) {
            value = EvaluatePostfix(state);
        }
        EndEvaluation(state);
        result.ok = state.EvalOk;
        if (state.EvalOk) {
            result.value = value;
            // Widening restores no digits: ResultValue keeps float precision. After an error it
            // still holds the earlier value.
            state.ResultValue = static_cast<Extended>(value);
        }
    } catch (const FloatingPointFault& fault) {
        // The evaluation ends here; EvalOk, EvalMessage and ResultValue stay as they are.
        EndEvaluation(state);
        result.ok = state.EvalOk;
        result.fault = fault.fault();
    }
    return result;
}

EntryOutcome EvaluateEntryText(EvaluatorState& state, std::string_view text)
{
    EntryOutcome outcome;
    if (!PrepareExpression(state, text)) {
        outcome.kind = EntryOutcome::Kind::PreparationFailed;
        outcome.ResultLine = state.EvalMessage;
        return outcome;
    }
    const PreparedResult result = EvaluatePrepared(state);
    // Tested before EvalOk, which stays true after a fault; otherwise the earlier ResultValue
    // would be shown as this result.
    if (result.fault != PlatformFault::None) {
        outcome.kind = EntryOutcome::Kind::Fault;
        outcome.fault = result.fault;
        outcome.ResultLine = PlatformFaultMessage(result.fault);
    } else if (state.EvalOk) {
        outcome.kind = EntryOutcome::Kind::Value;
        outcome.ResultLine = FormatCalcNumber(state.ResultValue);
    } else {
        outcome.kind = EntryOutcome::Kind::EvaluationFailed;
        outcome.ResultLine = state.EvalMessage;
    }
    return outcome;
}

} // namespace quadrivia
