#pragma once
// The calculator's functions, constants and operators in one table: for each, the word a pupil
// types, the one-character code that stands for it in the compact text, what kind of token it
// is (and so how many operands it takes), and the arguments it refuses. The normaliser's
// substitutions and every character class of the evaluator are built from this table.
//
// Why one-character codes: the first phase rewrites the typed text into a compact text in which
// every word is one character and every implied product has its "*" ("2 sin30+sqrt(16)"
// becomes "2*s30+r(16)"), so that the conversion to postfix and the evaluation only ever look
// at single characters, and every function is a one-character token. The codes are lower-case
// letters while the typed words are folded to upper case first, so a code that the
// substitution has put in can never be read as part of another word.
//
// A new function: its code under a name in codes::, one FunctionRow in kCodeTable at the
// right place for its word (a compile-time check below refuses a wrong one), and its
// computation in ApplyOperator (evaluate.cpp). code_table_test.cpp then names, class by class,
// the members that moved, to be confirmed there; the word also goes into the fuzzer's
// dictionary (fuzz/evaluator.dict, which the same test checks) and into the help books.
#include "generale/evaluator.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace quadrivia
{

// The codes of the compact text, by name.
namespace codes
{
// One-argument functions, written before their argument: "s30" is the sine of 30.
inline constexpr char ArcTangent = 'a';
inline constexpr char ArcSine = 'b';
inline constexpr char Exponential = 'c';
inline constexpr char ArcCosine = 'd';
inline constexpr char ExponentialOfNegated = 'f'; // "exp-2" is e to the power -2
inline constexpr char DecimalLog = 'g';
inline constexpr char AbsoluteValue = 'h';
inline constexpr char NaturalLog = 'l';
inline constexpr char Cosine = 'o';
inline constexpr char SquareRoot = 'r';
inline constexpr char Sine = 's';
// Values of their own.
inline constexpr char EulerE = 'e'; // also the exponent letter of a number text: "1.e3"
inline constexpr char Pi = 'p';
inline constexpr char TenPow20 = kTenPow20Char; // the byte 236, typed as it is
inline constexpr char VariableX = 'x'; // modes 1 to 3 only
inline constexpr char VariableY = 'y'; // mode 3 only
// Two-operand operators.
inline constexpr char Plus = '+';
inline constexpr char Minus = '-';
inline constexpr char Times = '*';
inline constexpr char Divide = '/';
inline constexpr char Power = '^';
inline constexpr char PowerOfNegated = '#'; // "a#b" is a to the power -b: "2^-3" becomes "2#3"
// The rest of the compact text.
inline constexpr char DecimalPoint = '.';
inline constexpr char OpenParen = '(';
inline constexpr char CloseParen = ')';
inline constexpr char EndMarker = kEndMarker;
} // namespace codes

namespace detail
{

// The EvalMode values a word is recognised in: bit m stands for mode m. Modes above 3 do not
// exist; the normaliser gives them only the words of every mode.
using ModeSet = std::uint8_t;
inline constexpr ModeSet kEveryMode = 0xFF;
inline constexpr ModeSet kCalculatorMode = 1u << 0;
inline constexpr ModeSet kModeX = 1u << 1; // the variable x
inline constexpr ModeSet kModeT = 1u << 2; // the variable t, read as x
inline constexpr ModeSet kModeXY = 1u << 3; // the variables x and y

// What a token is, which decides its operands: a function takes one (the value after it), an
// operator two, a constant or variable none.
enum class Kind : std::uint8_t {
    Function,
    BinaryOperator,
    Constant,
    Variable,
    DecimalPoint,
    Parenthesis,
};

// What a function or operator refuses, tested before it computes anything; L is the argument
// or the left operand, R the right operand. The limits are the 80-bit constants 2500.1 and
// 2800.1 of evaluate.cpp; they compare values, so "3000^2" fails although its value fits.
enum class Refuse : std::uint8_t {
    Nothing,
    ZeroRight, // R = 0
    PowerBeyondLimits, // L >= 2500.1, L <= -2800.1 or R >= 20 (R as written, also for "#")
    ExpBeyondLimits, // L >= 2500.1 or L <= -2800.1
    NegatedExpBeyondLimits, // -L beyond the same limits
    NotAboveZero, // L <= 0
    BelowZero, // L < 0
    OutsideMinusOneToOne, // L > 1 or L < -1
};

struct ArgumentRule {
    Refuse refuse = Refuse::Nothing;
    EvalError error = EvalError::Syntax; // raised when refused; unused with Refuse::Nothing
};

// A word as it stands after the text is folded to upper case, and the modes it belongs to.
struct Spelling {
    std::string_view word;
    ModeSet modes = kEveryMode;
};

// Which following characters take no "*" after this one, beyond what its kind gives.
enum class Joins : std::uint8_t {
    ByKind, // functions, operators and "(" wait for what follows: none of it takes a "*"
    CodeOrDigit, // the decimal point: ".5" and ".e3" go on as one number text
    Anything, // e, also an exponent letter: "e2" stays one token, and so do "ep" and "e(2)"
};

enum class AtEnd : std::uint8_t { Allowed, Refused };

struct CodeRow {
    char code;
    Kind kind;
    Spelling word {}; // empty: typed as the code itself
    ArgumentRule rule {};
    Spelling otherWord {}; // a second word for the same code, replaced right after the first
    // Whether the typed text may end in this character (and in its one-character word).
    // Letters follow a rule of their own (kEndForbiddenChars).
    AtEnd last = AtEnd::Allowed;
    Joins joins = Joins::ByKind;
};

constexpr CodeRow FunctionRow(char code, Spelling word, ArgumentRule rule = {}, Spelling otherWord = {})
{
    return { code, Kind::Function, word, rule, otherWord };
}
constexpr CodeRow OperatorRow(char code, Spelling word, ArgumentRule rule, AtEnd last)
{
    return { code, Kind::BinaryOperator, word, rule, {}, last };
}
constexpr CodeRow ConstantRow(char code, Spelling word, Joins joins = Joins::ByKind)
{
    return { code, Kind::Constant, word, {}, {}, AtEnd::Allowed, joins };
}
constexpr CodeRow VariableRow(char code, Spelling word, Spelling otherWord = {})
{
    return { code, Kind::Variable, word, {}, otherWord };
}

inline constexpr ArgumentRule kAnyArgument {};
inline constexpr ArgumentRule kNonZeroDivisor { Refuse::ZeroRight, EvalError::DivisionByZero };
inline constexpr ArgumentRule kPowerLimits { Refuse::PowerBeyondLimits, EvalError::Overflow };
inline constexpr ArgumentRule kExpLimits { Refuse::ExpBeyondLimits, EvalError::Overflow };
inline constexpr ArgumentRule kNegatedExpLimits { Refuse::NegatedExpBeyondLimits, EvalError::Overflow };
inline constexpr ArgumentRule kRootDomain { Refuse::BelowZero, EvalError::RootOutOfRange };
inline constexpr ArgumentRule kLogDomain { Refuse::NotAboveZero, EvalError::LogOutOfRange };
inline constexpr ArgumentRule kArcDomain { Refuse::OutsideMinusOneToOne, EvalError::ArcOutOfRange };

// The rows whose words the normaliser replaces come first, in the order of replacement, which
// matters: a word that holds another word goes before it ("ARCSIN" before "SIN", "EXP-" before
// "EXP" before "E", "SQRT" before the variable "T"); LongerWordsComeFirst below checks it over
// every pair of words.
inline constexpr CodeRow kCodeTable[] = {
    { codes::DecimalPoint, Kind::DecimalPoint, { "," }, kAnyArgument, {}, AtEnd::Refused,
        Joins::CodeOrDigit },
    FunctionRow(codes::AbsoluteValue, { "ABS" }),
    FunctionRow(codes::ArcCosine, { "ARCCOS", kCalculatorMode }, kArcDomain),
    FunctionRow(codes::ArcSine, { "ARCSIN", kCalculatorMode }, kArcDomain),
    FunctionRow(codes::ArcTangent, { "ARCTAN", kCalculatorMode }),
    FunctionRow(codes::Cosine, { "COS" }),
    FunctionRow(codes::ExponentialOfNegated, { "EXP-" }, kNegatedExpLimits),
    FunctionRow(codes::Exponential, { "EXP" }, kExpLimits),
    ConstantRow(codes::EulerE, { "E" }, Joins::Anything),
    OperatorRow(codes::PowerOfNegated, { "^-" }, kPowerLimits, AtEnd::Allowed),
    FunctionRow(codes::NaturalLog, { "LN" }, kLogDomain),
    FunctionRow(codes::DecimalLog, { "LOG" }, kLogDomain),
    ConstantRow(codes::Pi, { "PI" }),
    FunctionRow(codes::Sine, { "SIN" }),
    FunctionRow(codes::SquareRoot, { "SQRT" }, kRootDomain, { "RAD" }),
    VariableRow(codes::VariableX, { "X", kModeX | kModeXY }, { "T", kModeT }),
    VariableRow(codes::VariableY, { "Y", kModeXY }),
    // Typed as they are.
    OperatorRow(codes::Plus, {}, kAnyArgument, AtEnd::Refused),
    OperatorRow(codes::Minus, {}, kAnyArgument, AtEnd::Refused),
    OperatorRow(codes::Times, {}, kAnyArgument, AtEnd::Refused),
    OperatorRow(codes::Divide, {}, kNonZeroDivisor, AtEnd::Refused),
    // "2^" passes the first phase and fails only at the operand count, without the beep.
    OperatorRow(codes::Power, {}, kPowerLimits, AtEnd::Allowed),
    ConstantRow(codes::TenPow20, {}),
    { codes::OpenParen, Kind::Parenthesis, {}, kAnyArgument, {}, AtEnd::Refused },
    { codes::CloseParen, Kind::Parenthesis },
};

// ---- The normaliser's substitutions, in the order of the rows ----------------------------

struct Substitution {
    std::string_view word;
    char code;
    ModeSet modes;
};

constexpr std::size_t CountWords()
{
    std::size_t n = 0;
    for (const CodeRow& row : kCodeTable) {
        n += !row.word.word.empty();
        n += !row.otherWord.word.empty();
    }
    return n;
}

inline constexpr auto kSubstitutions = [] {
    std::array<Substitution, CountWords()> out {};
    std::size_t n = 0;
    for (const CodeRow& row : kCodeTable) {
        for (const Spelling& s : { row.word, row.otherWord }) {
            if (!s.word.empty()) {
                out[n++] = { s.word, row.code, s.modes };
            }
        }
    }
    return out;
}();

// A word that holds another word of a common mode must be replaced before it: were "SIN"
// replaced first, "ARCSIN" would be left as "ARCs", which fails. A new row placed too late
// for its word stops the build here.
constexpr bool LongerWordsComeFirst()
{
    for (std::size_t i = 0; i < kSubstitutions.size(); ++i) {
        for (std::size_t j = i + 1; j < kSubstitutions.size(); ++j) {
            const Substitution& early = kSubstitutions[i];
            const Substitution& late = kSubstitutions[j];
            if ((early.modes & late.modes) != 0 && late.word.size() > early.word.size()
                && late.word.find(early.word) != std::string_view::npos) {
                return false;
            }
        }
    }
    return true;
}
static_assert(LongerWordsComeFirst(), "a word must come before every shorter word it holds");

// Each code stands for one thing, and no code that a word produces occurs in any word: so a
// replacement never creates an occurrence of any word, which lets ReplaceAllWithCode do each
// word in one pass.
constexpr bool CodesAreDistinctAndApartFromWords()
{
    for (std::size_t i = 0; i < std::size(kCodeTable); ++i) {
        for (std::size_t j = i + 1; j < std::size(kCodeTable); ++j) {
            if (kCodeTable[i].code == kCodeTable[j].code) {
                return false;
            }
        }
    }
    for (const Substitution& produced : kSubstitutions) {
        for (const Substitution& other : kSubstitutions) {
            if (other.word.find(produced.code) != std::string_view::npos) {
                return false;
            }
        }
    }
    return true;
}
static_assert(CodesAreDistinctAndApartFromWords(), "a code must be new, and never part of a word");

// The argument rule of every code, by its byte.
inline constexpr auto kArgumentRules = [] {
    std::array<ArgumentRule, 256> out {};
    for (const CodeRow& row : kCodeTable) {
        out[static_cast<unsigned char>(row.code)] = row.rule;
    }
    return out;
}();

} // namespace detail
} // namespace quadrivia
