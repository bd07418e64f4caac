// Phase 2, second half: the operand count and the evaluation of the postfix tokens on a stack
// of 80-bit values, with the range tests that raise the numeric error codes.
//
// Floating-point faults are found by looking at every result instead of trapping: all
// operands are finite, so an infinite result is an overflow and a NaN an invalid operation.
#include "generale/char_classes.h"
#include "generale/evaluator.h"

#include <limits>
#include <string>

namespace quadrivia
{

using namespace detail;

namespace
{

using Ext = Extended;

// The range limits of the exponential and the power, as 80-bit constants.
constexpr Ext kUpperLimit = ExtendedConstant(0x9c4199999999999a, -52); // 2500.1
constexpr Ext kLowerLimit = -ExtendedConstant(0xaf0199999999999a, -52); // -2800.1
constexpr Ext kExponentLimit = 20;
// ln 10 rounded to 80 bits, the divisor of the decimal logarithm.
constexpr Ext kLn10 = ExtendedConstant(0x935d8dddaaa8ac17, -62);
// From here on a value rounds to infinity when narrowed to a float: the largest float plus
// half of its last unit (the tie goes up, to the even infinity).
constexpr Ext kFloatOverflowFrom = ExtendedConstant(0x1ffffff, 103);
// Sine and cosine of arguments this large or larger are 0.
constexpr Ext kTwoPow63 = ExtendedConstant(1, 63);

[[noreturn]] void Fault(PlatformFault fault)
{
    throw FloatingPointFault(fault);
}

Ext Checked(Ext r)
{
    if (IsNan(r)) {
        Fault(PlatformFault::InvalidOperation);
    }
    if (IsInf(r)) {
        Fault(PlatformFault::Overflow);
    }
    return r;
}

Ext Add(Ext a, Ext b)
{
    return Checked(a + b);
}
Ext Sub(Ext a, Ext b)
{
    return Checked(a - b);
}
Ext Mul(Ext a, Ext b)
{
    return Checked(a * b);
}
Ext Div(Ext a, Ext b)
{
    // Only the angle factor can be a zero divisor here; the user's divisions are guarded.
    if (b == 0) {
        Fault(a == 0 ? PlatformFault::InvalidOperation : PlatformFault::ZeroDivide);
    }
    return Checked(a / b);
}
Ext Exponential(Ext x)
{
    return Checked(Exp(x));
}
Ext Ln(Ext x)
{
    return Checked(Log(x));
}
Ext SquareRoot(Ext x)
{
    return Checked(Sqrt(x));
}
Ext ArcTan(Ext x)
{
    return Checked(Atan(x));
}

// Truncation to a 64-bit integer; out of range is an invalid operation. -2^63 itself is a
// valid integer, and so is anything that truncates to it.
std::int64_t Trunc64(Ext x)
{
    if (!(x >= -kTwoPow63 && x < kTwoPow63)) {
        Fault(PlatformFault::InvalidOperation);
    }
    return static_cast<std::int64_t>(x);
}

bool IsWhole(Ext x)
{
    return x == Trunc(x);
}

Ext Angle(const EvaluatorState& state)
{
    return static_cast<Ext>(state.AngleFactor);
}

Ext SinOrCos(const EvaluatorState& state, Ext L, bool sine)
{
    const Ext arg = Mul(L, Angle(state));
    if (Fabs(arg) >= kTwoPow63) {
        return 0;
    }
    return Checked(sine ? Sin(arg) : Cos(arg));
}

// pi / (2 x AngleFactor): a quarter turn in the current unit.
Ext QuarterTurn(const EvaluatorState& state)
{
    return Div(kPi, Mul(2, Angle(state)));
}

Ext ArcSine(const EvaluatorState& state, Ext L)
{
    if (L == 1) {
        return QuarterTurn(state);
    }
    if (L == -1) {
        return Div(-kPi, Mul(2, Angle(state)));
    }
    return Div(ArcTan(Div(L, SquareRoot(Sub(1, Mul(L, L))))), Angle(state));
}

Ext ArcCosine(const EvaluatorState& state, Ext L)
{
    if (L == 0) {
        return QuarterTurn(state);
    }
    const Ext angle = Div(ArcTan(Div(SquareRoot(Sub(1, Mul(L, L))), L)), Angle(state));
    if (L > 0) {
        return angle;
    }
    // Results between a quarter and a half turn.
    return Add(angle, Div(kPi, Angle(state)));
}

// Base L, exponent E, and R the exponent as written (E is -R for "#").
Ext Power(EvaluatorState& state, Ext L, Ext E, Ext R)
{
    if (L > 0) {
        return Exponential(Mul(E, Ln(L)));
    }
    if (L == 0) {
        // 0 to a negative power has no value; 0^0 stays 0.
        if (E < 0) {
            SetEvalError(state, EvalError::DivisionByZero);
        }
        return 0;
    }
    if (IsWhole(R)) {
        // The value first, then the parity: an overflow is found before a bad conversion.
        const Ext m = Exponential(Mul(E, Ln(-L)));
        return (Trunc64(R) % 2 != 0) ? -m : m;
    }
    // An odd root of a negative number: 1/R must be a whole odd number.
    const Ext q = Div(1, R);
    const std::int64_t n = Trunc64(q);
    if (q == static_cast<Ext>(n) && n % 2 != 0) {
        return -Exponential(Mul(E, Ln(-L)));
    }
    SetEvalError(state, EvalError::PowerOutOfRange);
    return 0;
}

bool OutsideExpLimits(Ext x)
{
    return x >= kUpperLimit || x <= kLowerLimit;
}

// What each rule of the table refuses (code_table.h); L is the argument or the left operand.
bool Refuses(Refuse rule, Ext L, Ext R)
{
    switch (rule) {
    case Refuse::Nothing:
        return false;
    case Refuse::ZeroRight:
        return R == 0;
    case Refuse::PowerBeyondLimits:
        return OutsideExpLimits(L) || R >= kExponentLimit;
    case Refuse::ExpBeyondLimits:
        return OutsideExpLimits(L);
    case Refuse::NegatedExpBeyondLimits:
        return L <= -kUpperLimit || L >= -kLowerLimit;
    case Refuse::NotAboveZero:
        return L <= 0;
    case Refuse::BelowZero:
        return L < 0;
    case Refuse::OutsideMinusOneToOne:
        return L > 1 || L < -1;
    }
    return false;
}

// The exponent letter of a number text is the code of e: the normaliser leaves it joined to
// what comes before only after a decimal point, so "1.e3" is 1000 while "1e3" is 1*e3.
constexpr char kExponentLetter = codes::EulerE;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// True when 10^digits lies beyond the 80-bit range (above 1.19 x 10^4932).
bool ExponentBeyondRange(std::string_view digits)
{
    constexpr int kLargestDecimalExponent = kExtendedMaxExponent10; // 4932
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) {
        return false;
    }
    digits.remove_prefix(first);
    const std::string limit = std::to_string(kLargestDecimalExponent);
    return digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit);
}

// Reads a token known to be a number text. False (with a code raised) when it has no value.
bool NumberValue(EvaluatorState& state, std::string_view token, Ext& value)
{
    std::size_t i = 0;
    bool mantissaDigits = false;
    while (i < token.size() && IsDigit(token[i])) {
        ++i;
        mantissaDigits = true;
    }
    if (i < token.size() && token[i] == codes::DecimalPoint) {
        ++i;
        while (i < token.size() && IsDigit(token[i])) {
            ++i;
            mantissaDigits = true;
        }
    }
    const bool hasExponent = i < token.size();
    if (!mantissaDigits) {
        if (hasExponent) {
            // "e5", ".e5": an exponent of nothing is a defect, not a silent 0. Its scale
            // still counts first: "e9999" names a power of ten beyond the 80-bit range.
            SetEvalError(
                state, ExponentBeyondRange(token.substr(i + 1)) ? EvalError::Overflow : EvalError::Syntax);
            return false;
        }
        value = 0; // "." alone
        return true;
    }
    Ext parsed = 0;
    const auto [end, ec] = FromChars(token.data(), token.data() + token.size(), parsed);
    if (ec == std::errc::result_out_of_range) {
        // "9.e4940": beyond the 80-bit range.
        SetEvalError(state, EvalError::Overflow);
        return false;
    }
    if (ec != std::errc() || end != token.data() + token.size()) {
        SetEvalError(state, EvalError::Syntax);
        return false;
    }
    value = parsed;
    return true;
}

bool PopTwo(EvaluatorState& state, Ext& left, Ext& right)
{
    if (state.ValueStack.size() < 2) {
        SetEvalError(state, EvalError::Syntax);
        return false;
    }
    right = PopValue(state);
    left = PopValue(state);
    return true;
}

} // namespace

bool IsNumberToken(std::string_view token)
{
    if (token.empty()) {
        return false;
    }
    std::size_t i = 0;
    while (i < token.size() && IsDigit(token[i])) {
        ++i;
    }
    if (i < token.size() && token[i] == codes::DecimalPoint) {
        ++i;
        while (i < token.size() && IsDigit(token[i])) {
            ++i;
        }
    }
    if (i < token.size() && token[i] == kExponentLetter) {
        ++i;
        if (i == token.size()) {
            return false;
        }
        while (i < token.size() && IsDigit(token[i])) {
            ++i;
        }
    }
    return i == token.size();
}

bool CheckOperandCount(EvaluatorState& state)
{
    std::int64_t operands = 0;
    std::int64_t binaries = 0;
    const std::size_t n = StoredPostfixCount(state);
    for (std::size_t k = 0; k < n; ++k) {
        const std::string& t = state.PostfixTokens[k];
        if (IsNumberToken(t) || (t.size() == 1 && kValueCodes(t[0]))) {
            ++operands;
        } else if (kBinaryCodes(t[0])) {
            ++binaries;
        }
    }
    if (operands - binaries != 1) {
        SetEvalError(state, EvalError::Syntax);
        return false;
    }
    return true;
}

void PushValue(EvaluatorState& state, Ext value)
{
    state.ValueStack.push_back(value);
}

Ext PopValue(EvaluatorState& state)
{
    const Ext v = state.ValueStack.back();
    state.ValueStack.pop_back();
    return v;
}

Ext ApplyOperator(EvaluatorState& state, char code, Ext L, Ext R)
{
    // The argument first, by the code's rule in the table; then the computation.
    const ArgumentRule& rule = kArgumentRules[static_cast<unsigned char>(code)];
    if (Refuses(rule.refuse, L, R)) {
        SetEvalError(state, rule.error);
        return 0;
    }
    switch (code) {
    case codes::Plus:
        return Add(L, R);
    case codes::Minus:
        return Sub(L, R);
    case codes::Times:
        return Mul(L, R);
    case codes::Divide:
        return Div(L, R);
    case codes::Power:
        return Power(state, L, R, R);
    case codes::PowerOfNegated:
        return Power(state, L, -R, R);
    case codes::Exponential:
        return Exponential(L);
    case codes::ExponentialOfNegated:
        return Exponential(-L);
    case codes::NaturalLog:
        return Ln(L);
    case codes::DecimalLog:
        return Div(Ln(L), kLn10);
    case codes::SquareRoot:
        return SquareRoot(L);
    case codes::AbsoluteValue:
        return Fabs(L);
    case codes::Sine:
        return SinOrCos(state, L, true);
    case codes::Cosine:
        return SinOrCos(state, L, false);
    case codes::ArcTangent:
        return Div(ArcTan(L), Angle(state));
    case codes::ArcSine:
        return ArcSine(state, L);
    case codes::ArcCosine:
        return ArcCosine(state, L);
    default:
        return 0;
    }
}

float EvaluatePostfix(EvaluatorState& state)
{
    state.EvalOk = true;
    state.EvalPointValid = true;
    const std::size_t n = StoredPostfixCount(state);
    for (std::size_t k = n; k > 0 && state.EvalOk; --k) {
        const std::string& t = state.PostfixTokens[k - 1];
        if (t.empty()) {
            continue;
        }
        if (IsNumberToken(t)) {
            Ext value = 0;
            if (NumberValue(state, t, value)) {
                PushValue(state, value);
            }
            continue;
        }
        // Anything else counts by its first character: "ee" pushes e.
        const char first = t[0];
        if (kBinaryCodes(first)) {
            Ext left = 0;
            Ext right = 0;
            if (PopTwo(state, left, right)) {
                PushValue(state, ApplyOperator(state, first, left, right));
            }
        } else if (kFunctionCodes(first)) {
            if (state.ValueStack.empty()) {
                SetEvalError(state, EvalError::Syntax);
            } else {
                const Ext argument = PopValue(state);
                PushValue(state, ApplyOperator(state, first, argument, 0));
            }
        } else if (first == codes::EulerE) {
            PushValue(state, kEulerE);
        } else if (first == codes::Pi) {
            PushValue(state, kPi);
        } else if (first == codes::VariableX) {
            PushValue(state, static_cast<Ext>(state.VarX));
        } else if (first == codes::VariableY) {
            PushValue(state, static_cast<Ext>(state.VarY));
        } else if (first == codes::TenPow20) {
            PushValue(state, kTenPow20);
        }
        // Any other first character: the token is skipped.
    }
    if (state.EvalOk && state.ValueStack.empty()) {
        // Only skipped tokens: nothing to show.
        SetEvalError(state, EvalError::Syntax);
    }
    if (!state.EvalOk) {
        state.EvalPointValid = false;
        if (state.EvalMode >= 1 && state.EvalMode <= 3) {
            // A failed point in the variable modes shows only as EvalPointValid false.
            state.EvalOk = true;
        }
        return 0.0f;
    }
    const Ext top = state.ValueStack.back();
    if (Fabs(top) >= kFloatOverflowFrom) {
        Fault(PlatformFault::Overflow);
    }
    return static_cast<float>(top);
}

} // namespace quadrivia
