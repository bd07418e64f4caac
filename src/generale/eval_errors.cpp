// Error codes and platform faults: their fixed messages and the error routine.
#include "generale/evaluator.h"

namespace quadrivia
{

// A switch without default: a code added to the enum without its message is a warning.
const char* EvalErrorMessage(EvalError code)
{
    switch (code) {
    case EvalError::ArcOutOfRange:
        return "arcsin or arccos out of range";
    case EvalError::Syntax:
        return "sintax error";
    case EvalError::PowerOutOfRange:
        return "out of range";
    case EvalError::RootOutOfRange:
        return "out of range";
    case EvalError::LogOutOfRange:
        return "log out of range";
    case EvalError::DivisionByZero:
        return "division by 0";
    case EvalError::Overflow:
        return "overflow";
    }
    return "";
}

const char* PlatformFaultMessage(PlatformFault fault)
{
    switch (fault) {
    case PlatformFault::None:
        return "";
    case PlatformFault::Overflow:
        return "Floating point overflow";
    case PlatformFault::InvalidOperation:
        return "Invalid floating point operation";
    case PlatformFault::ZeroDivide:
        return "Floating point division by zero";
    }
    return "";
}

FloatingPointFault::FloatingPointFault(PlatformFault fault)
    : std::runtime_error(PlatformFaultMessage(fault))
    , m_fault(fault)
{
}

void SetEvalError(EvaluatorState& state, EvalError code)
{
    state.EvalMessage = EvalErrorMessage(code);
    state.EvalOk = false;
}

} // namespace quadrivia
