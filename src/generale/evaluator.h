#pragma once
// The expression evaluator: from a typed text such as "2sin30+sqrt(16)" to a number or one of
// seven fixed messages.
//
// Two phases on one plain state object (EvaluatorState):
//   PrepareExpression  checks the text and rewrites it into the compact text (ExprText), in
//                      which every word is a one-letter code and every implied product has
//                      its "*": "2 sin30+sqrt(16)" -> "2*s30+r(16)".
//   EvaluatePrepared   converts the compact text to postfix tokens (PostfixTokens) and
//                      computes them on a stack of 80-bit values; the value is narrowed to
//                      a float at the very end and stored in ResultValue.
// Each stage below is also callable alone, so the compact text, the postfix tokens and the
// value can each be checked on their own. The compact text's one-character codes, with the
// words that produce them and the arguments each function refuses, are in one table:
// code_table.h (codes::Sine is "s", codes::SquareRoot "r", codes::PowerOfNegated "#", ...).
//
// Errors of the text or of a numeric operation are reported as data: EvalOk goes false and
// EvalMessage takes the code's fixed English message. Nothing here throws out of
// PrepareExpression, EvaluatePrepared or EvaluateEntryText.
//
// Floating-point faults that no code covers (a final value beyond the float range, an
// intermediate beyond the 80-bit range, a 64-bit integer conversion out of range) end the
// evaluation at once WITHOUT touching EvalOk, EvalMessage or ResultValue. They are detected
// explicitly (no hardware traps). Inside the evaluation they travel as FloatingPointFault;
// EvaluatePrepared catches it, releases the working structures and reports it in
// PreparedResult::fault, and EvaluateEntryText in EntryOutcome.
//
// Every text here is Windows-1252 bytes (the constant 10^20 is the byte 236, "ì").
//
// Typical use by the calculator's "=":
//     EvaluatorState state;                    // once for the whole run of the program
//     state.AngleFactor = kDegreesFactor;      // or kRadiansFactor; EvalMode stays 0
//     EntryOutcome out = EvaluateEntryText(state, entryTextWithoutTheEquals);
//     if (out.Beep()) ...;                     // phase 1 failed (also: empty text)
//     resultLine = out.ResultLine;             // number, message, or the fault's message
#include "extended/extended.h"
#include "generale/calc_format.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia
{

static_assert(kExtendedDigits == 64,
    "the evaluator computes in 80-bit extended precision: Extended must be the x87 format");

// The seven error codes; the numbers are the codes the users and the tests know.
enum class EvalError : std::uint8_t {
    ArcOutOfRange = 1, // arcsine or arccosine of a value outside -1..1
    Syntax = 2, // any defect of the text or of its postfix form
    PowerOutOfRange = 3, // negative base, exponent neither whole nor 1/odd
    RootOutOfRange = 4, // square root of a negative number
    LogOutOfRange = 5, // logarithm of a number not above 0
    DivisionByZero = 6, // division by 0, also 0 to a negative power
    Overflow = 7, // exponential or power beyond their limits, number text beyond 80 bits
};

// The fixed message of a code, byte for byte: "arcsin or arccos out of range", "sintax error",
// "out of range" (codes 3 and 4), "log out of range", "division by 0", "overflow".
const char* EvalErrorMessage(EvalError code);

// Floating-point faults that carry no code.
enum class PlatformFault : std::uint8_t {
    None = 0,
    Overflow, // "Floating point overflow"
    InvalidOperation, // "Invalid floating point operation"
    ZeroDivide, // "Floating point division by zero" (only with an AngleFactor of 0)
};
const char* PlatformFaultMessage(PlatformFault fault); // "" for None

// Thrown by the evaluation stages (ApplyOperator, EvaluatePostfix and what they call) on a
// platform fault; what() is the fault's message.
class FloatingPointFault : public std::runtime_error
{
public:
    explicit FloatingPointFault(PlatformFault fault);
    PlatformFault fault() const { return m_fault; }

private:
    PlatformFault m_fault;
};

// pi/180 rounded to the nearest float (bit pattern 0x3C8EFA35, about 0.0174532924). The
// compiler's built-in: the web build's C++ library has no std::bit_cast.
inline constexpr float kDegreesFactor = __builtin_bit_cast(float, std::uint32_t { 0x3C8EFA35u });
inline constexpr float kRadiansFactor = 1.0f;

// The end marker appended to the text before conversion, also the operator stack's bottom.
inline constexpr char kEndMarker = '@';
// The one-byte constant 10^20 (Windows-1252 "ì").
inline constexpr char kTenPow20Char = '\xEC';

// The evaluator's whole state; members keep the names the calculator and the tests know.
// A fresh object has the program's start values.
struct EvaluatorState {
    // True while the current evaluation has met no error; after an evaluation it tells
    // whether ResultValue holds that evaluation's value.
    bool EvalOk = false;
    // Message of the last error; cleared when the preparation of a non-empty text starts.
    std::string EvalMessage;
    // 0 = calculator; 1, 2, 3 = variable modes (x; t as x; x and y).
    std::uint8_t EvalMode = 0;
    // Factor for the sine/cosine argument and divisor of the arc functions' results.
    float AngleFactor = 0.0f;
    // The working expression; PrepareExpression leaves the compact text here.
    std::string ExprText;
    // Texts handed to the conversion; BeginEvaluation appends the end marker to one of them.
    std::array<std::string, 7> ExprSlots;
    // Conversion stack of one-character codes; back() is the top, front() the sentinel "@".
    std::vector<char> OperatorStack;
    // Conversion output in order of emission; back() is the newest token (the list's head).
    std::vector<std::string> OutputList;
    // Evaluation stack; back() is the top.
    std::vector<Extended> ValueStack;
    // The postfix form as stored: PostfixTokens[0] is entry 1, the LAST token emitted, and
    // PostfixTokens[n-1] the first; the evaluation reads them from the end to the front.
    // There is no cap of our own on the number of tokens.
    std::vector<std::string> PostfixTokens;
    // One past the last stored entry, counting entries from 1 (so n + 1).
    std::int32_t PostfixNext = 0;
    // Values of the variables "x" and "y" in modes 1 to 3.
    float VarX = 0.0f;
    float VarY = 0.0f;
    // True when a postfix evaluation starts, false when it fails.
    bool EvalPointValid = false;
    // Value of the last successful evaluation (a float widened to 80 bits).
    Extended ResultValue = 0;
};

// ---- The pipeline ----------------------------------------------------------------------

// Phase 1: checks and normalisation. Returns EvalOk. An empty text fails without a new
// message (EvalMessage keeps what it held); a non-empty one first clears EvalMessage.
bool PrepareExpression(EvaluatorState& state, std::string_view text);

struct PreparedResult {
    bool ok = false; // EvalOk after the call; still true after a platform fault
    float value = 0.0f; // the value, when HasValue()
    PlatformFault fault = PlatformFault::None;
    bool HasValue() const { return ok && fault == PlatformFault::None; }
};

// Phase 2: conversion, operand count and evaluation. Runs only if EvalOk is true (else it
// returns at once with ok == false). On success stores the value, widened, in ResultValue.
// Never throws: a platform fault is returned in fault, with EvalOk, EvalMessage and
// ResultValue left as they were.
PreparedResult EvaluatePrepared(EvaluatorState& state);

// What the calculator's result line shows after "=" for a given text to evaluate (the entry
// line's text without the "=" that the button appends).
struct EntryOutcome {
    enum class Kind : std::uint8_t {
        Value, // ResultLine = FormatCalcNumber(ResultValue)
        PreparationFailed, // phase 1 failed or the text was empty; ResultLine = EvalMessage
        EvaluationFailed, // phase 2 failed; ResultLine = EvalMessage
        Fault, // platform fault; ResultLine = its message; EvalOk etc. untouched
    };
    Kind kind = Kind::PreparationFailed;
    std::string ResultLine; // Windows-1252
    PlatformFault fault = PlatformFault::None;
    // The window sounds the message beep only when phase 1 failed.
    bool Beep() const { return kind == Kind::PreparationFailed; }
    bool HasValue() const { return kind == Kind::Value; }
};
EntryOutcome EvaluateEntryText(EvaluatorState& state, std::string_view text);

// ---- The stages, each usable alone -------------------------------------------------------

// Error routine: EvalMessage := the code's message, EvalOk := false.
void SetEvalError(EvaluatorState& state, EvalError code);

// Phase 1 routines (act on ExprText).
void CheckLastCharacter(EvaluatorState& state);
void NormaliseExpression(EvaluatorState& state);
void ReplaceAllWithCode(EvaluatorState& state, std::string_view word, char code);
void CheckCharacters(EvaluatorState& state);
void InsertImplicitOperators(EvaluatorState& state);

// Conversion structures: BeginEvaluation appends "@" to ExprSlots[slot], puts the sentinel
// on OperatorStack and empties OutputList and ValueStack; EndEvaluation releases them all
// (PostfixTokens is kept).
void BeginEvaluation(EvaluatorState& state, int slot);
void EndEvaluation(EvaluatorState& state);

// Infix to postfix (ConvertToPostfix sets EvalOk at its start; may raise code 2).
void PushOperator(EvaluatorState& state, char code);
void PopOperatorToOutput(EvaluatorState& state);
void DropOperator(EvaluatorState& state);
void ConvertToPostfix(EvaluatorState& state, std::string_view text);
void StorePostfixTokens(EvaluatorState& state);
// The stored postfix tokens in order of emission (first emitted first), for reading.
std::vector<std::string> PostfixInEmissionOrder(const EvaluatorState& state);
// How many stored tokens count: PostfixNext - 1, never more than PostfixTokens holds.
std::size_t StoredPostfixCount(const EvaluatorState& state);

// Postfix evaluation.
bool CheckOperandCount(EvaluatorState& state); // false (and code 2) when unbalanced
void PushValue(EvaluatorState& state, Extended value);
Extended PopValue(EvaluatorState& state); // precondition: ValueStack not empty
// code is one of codes:: (code_table.h); for a function L is the argument and R is 0. Returns
// 0 after raising a code, and 0 for a character that is no operator or function.
// Throws FloatingPointFault.
Extended ApplyOperator(EvaluatorState& state, char code, Extended L, Extended R);
// Throws FloatingPointFault.
float EvaluatePostfix(EvaluatorState& state);

// True when the whole token is a number text: [digits][.[digits]][e digits], not empty.
bool IsNumberToken(std::string_view token);

// The constants, exactly as the evaluator pushes them.
inline constexpr Extended kEulerE = ExtendedConstant(0xadf85458a2bb4a9b, -62); // exp(1), nearest 80-bit
inline constexpr Extended kPi = ExtendedConstant(0xc90fdaa22168c235, -62); // 80-bit 4000 C90FDAA2 2168C235
// exp(20 x ln 10) computed step by step in 80 bits: 1e20 + 120, not 1e20 itself.
inline constexpr Extended kTenPow20 = ExtendedConstant(0xad78ebc5ac62000f, 3);

} // namespace quadrivia
