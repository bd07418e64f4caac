// Phase 1: from the text as typed to the compact text of one-letter codes, explicit "*" and
// a "0" before every leading sign, so that the conversion needs neither words nor unary
// operators.
#include "generale/char_classes.h"
#include "generale/evaluator.h"

namespace quadrivia
{

using namespace detail;

namespace
{

bool IsSign(char c)
{
    return c == codes::Plus || c == codes::Minus;
}

} // namespace

void CheckLastCharacter(EvaluatorState& state)
{
    state.EvalMessage.clear();
    if (state.ExprText.empty()) {
        return;
    }
    // The text as typed: a trailing blank (or any code below 40) always passes.
    const char last = state.ExprText.back();
    if (static_cast<unsigned char>(last) >= 40 && kEndForbiddenChars(last)) {
        SetEvalError(state, EvalError::Syntax);
    }
}

void ReplaceAllWithCode(EvaluatorState& state, std::string_view word, char code)
{
    if (word.empty()) {
        return;
    }
    // The code is never part of a word, so a replacement cannot create a new occurrence: one
    // pass from left to right finds exactly what repeated searches from the start would, in
    // linear time however long the text.
    const std::string& text = state.ExprText;
    std::size_t p = text.find(word);
    if (p == std::string::npos) {
        return;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    while (p != std::string::npos) {
        out.append(text, from, p - from);
        out += code;
        from = p + word.size();
        p = text.find(word, from);
    }
    out.append(text, from, std::string::npos);
    state.ExprText = std::move(out);
}

void NormaliseExpression(EvaluatorState& state)
{
    // Blanks go; a to z become upper case. Tabs and other controls are not blanks.
    std::string folded;
    folded.reserve(state.ExprText.size());
    for (char c : state.ExprText) {
        if (c == ' ') {
            continue;
        }
        folded += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    state.ExprText = std::move(folded);

    // Modes above 3 do not exist; they get the words that hold in every mode.
    const unsigned modeBit = state.EvalMode < 4 ? 1u << state.EvalMode : 0x10u;
    for (const Substitution& row : kSubstitutions) {
        if (row.modes & modeBit) {
            ReplaceAllWithCode(state, row.word, row.code);
        }
    }

    for (char c : state.ExprText) {
        if (c >= 'A' && c <= 'Z') {
            SetEvalError(state, EvalError::Syntax);
            return;
        }
    }

    // A "+" right after an operator or function code is dropped; the scan goes on with the
    // character that followed it, so of "*++" only the first "+" goes. A "+" at the start or
    // after "(" stays: it receives its "0" later.
    std::string& text = state.ExprText;
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        kept += text[i];
        if (kOperatorChars(text[i]) && i + 1 < text.size() && text[i + 1] == codes::Plus) {
            ++i; // skip the "+"; the next round looks at what followed it
        }
    }
    text = std::move(kept);
}

void CheckCharacters(EvaluatorState& state)
{
    const std::string& text = state.ExprText;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!kAllowedChars(c)) {
            SetEvalError(state, EvalError::Syntax);
            return;
        }
        if (kOperatorChars(c) && i + 1 < text.size() && kBinaryOperatorChars(text[i + 1])) {
            SetEvalError(state, EvalError::Syntax);
            return;
        }
    }
}

void InsertImplicitOperators(EvaluatorState& state)
{
    std::string& text = state.ExprText;

    // A leading sign becomes a subtraction from 0.
    if (!text.empty() && IsSign(text[0])) {
        text.insert(text.begin(), '0');
    }

    // Likewise after every "(".
    {
        std::string out;
        out.reserve(text.size() + text.size() / 2);
        for (std::size_t i = 0; i < text.size(); ++i) {
            out += text[i];
            if (text[i] == codes::OpenParen && i + 1 < text.size() && IsSign(text[i + 1])) {
                out += '0';
            }
        }
        text = std::move(out);
    }

    // Three passes that put "*" between a value and what follows it. An insertion only ever
    // lands before the character being looked at, so each character's predecessor in the
    // growing text is its predecessor in the text the pass started from.
    auto starPass = [&text](CharClass target, CharClass noStarAfter) {
        if (text.size() < 2) {
            return;
        }
        std::string out;
        out.reserve(text.size() * 2);
        out += text[0];
        for (std::size_t i = 1; i < text.size(); ++i) {
            if (target(text[i]) && !noStarAfter(text[i - 1])) {
                out += codes::Times;
            }
            out += text[i];
        }
        text = std::move(out);
    };
    starPass(kStarCodes, kNoStarBeforeCode);
    starPass(kDigits, kNoStarBeforeDigit);
    starPass(CharClass().Add(codes::OpenParen), kNoStarBeforeParen);
}

} // namespace quadrivia
