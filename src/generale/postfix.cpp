// Phase 2, first half: the compact text to postfix tokens with an operator-precedence scan.
// Three levels, loosest first: "+" "-"; "*" "/"; then "^", "#" and the function codes, which
// never pop anything when they arrive and so group from the right.
#include "generale/char_classes.h"
#include "generale/evaluator.h"

#include <algorithm>

namespace quadrivia
{

using namespace detail;

namespace
{

// A number token keeps the first 20 characters of its run; the rest is consumed.
constexpr std::size_t kNumberTokenLength = 20;
// Stored tokens are cut to 50 characters (number tokens never reach it).
constexpr std::size_t kStoredTokenLength = 50;

enum class Action { Push, Pop, Drop, Fail, Done };

// The whole precedence table: what an incoming character does against the stack's top.
Action Decide(char incoming, char top)
{
    if (incoming == codes::PowerOfNegated || incoming == codes::Power || incoming == codes::OpenParen
        || kFunctionCodes(incoming)) {
        return Action::Push;
    }
    switch (incoming) {
    case codes::CloseParen:
        if (top == codes::OpenParen) {
            return Action::Drop;
        }
        return top == codes::EndMarker ? Action::Fail : Action::Pop;
    case codes::Times:
    case codes::Divide:
        return (top == codes::OpenParen || top == codes::Plus || top == codes::Minus
                   || top == codes::EndMarker)
            ? Action::Push
            : Action::Pop;
    case codes::Plus:
    case codes::Minus:
        return (top == codes::OpenParen || top == codes::EndMarker) ? Action::Push : Action::Pop;
    case codes::EndMarker:
        if (top == codes::EndMarker) {
            return Action::Done;
        }
        return top == codes::OpenParen ? Action::Fail : Action::Pop;
    default:
        // Nothing else reaches the conversion through the pipeline; a stray character in a
        // text handed in directly is a defect of that text.
        return Action::Fail;
    }
}

} // namespace

void PushOperator(EvaluatorState& state, char code)
{
    state.OperatorStack.push_back(code);
}

void PopOperatorToOutput(EvaluatorState& state)
{
    // The sentinel is never removed: it stays as the stack's bottom.
    if (state.OperatorStack.size() <= 1) {
        return;
    }
    state.OutputList.emplace_back(1, state.OperatorStack.back());
    state.OperatorStack.pop_back();
}

void DropOperator(EvaluatorState& state)
{
    if (state.OperatorStack.size() > 1) {
        state.OperatorStack.pop_back();
    }
}

void ConvertToPostfix(EvaluatorState& state, std::string_view text)
{
    state.EvalOk = true;
    if (state.OperatorStack.empty()) {
        state.OperatorStack.push_back(codes::EndMarker);
    }
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (kNumberChars(c)) {
            std::size_t end = i;
            while (end < text.size() && kNumberChars(text[end])) {
                ++end;
            }
            state.OutputList.emplace_back(text.substr(i, std::min(end - i, kNumberTokenLength)));
            i = end;
            continue;
        }
        switch (Decide(c, state.OperatorStack.back())) {
        case Action::Push:
            PushOperator(state, c);
            ++i;
            break;
        case Action::Pop:
            PopOperatorToOutput(state);
            break;
        case Action::Drop:
            DropOperator(state);
            ++i;
            break;
        case Action::Fail:
            SetEvalError(state, EvalError::Syntax);
            return;
        case Action::Done:
            return;
        }
    }
}

void StorePostfixTokens(EvaluatorState& state)
{
    state.PostfixTokens.clear();
    state.PostfixTokens.reserve(state.OutputList.size());
    for (auto it = state.OutputList.rbegin(); it != state.OutputList.rend(); ++it) {
        state.PostfixTokens.push_back(it->substr(0, kStoredTokenLength));
    }
    state.PostfixNext = static_cast<std::int32_t>(state.PostfixTokens.size()) + 1;
}

std::size_t StoredPostfixCount(const EvaluatorState& state)
{
    const std::size_t n = state.PostfixNext > 0 ? static_cast<std::size_t>(state.PostfixNext - 1) : 0;
    return std::min(n, state.PostfixTokens.size());
}

std::vector<std::string> PostfixInEmissionOrder(const EvaluatorState& state)
{
    std::vector<std::string> tokens;
    for (std::size_t k = StoredPostfixCount(state); k > 0; --k) {
        tokens.push_back(state.PostfixTokens[k - 1]);
    }
    return tokens;
}

void BeginEvaluation(EvaluatorState& state, int slot)
{
    if (slot >= 0 && slot < static_cast<int>(state.ExprSlots.size())) {
        state.ExprSlots[static_cast<std::size_t>(slot)] += codes::EndMarker;
    }
    state.OperatorStack.assign(1, codes::EndMarker);
    state.OutputList.clear();
    state.ValueStack.clear();
}

void EndEvaluation(EvaluatorState& state)
{
    state.OperatorStack.clear();
    state.OutputList.clear();
    state.ValueStack.clear();
}

} // namespace quadrivia
