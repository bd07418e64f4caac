// Whole evaluations from the typed text to the float value, the error message or the
// platform fault, and the evaluator state that each outcome leaves behind.
#include "generale/evaluator.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace quadrivia
{
namespace
{

// The three ways an evaluation can end: a float value, an error recorded in the state with EvalOk
// false, or a platform fault, which leaves EvalOk true.
enum class Expect { Value, Message, Fault };

// Only the field that belongs to `expect` is compared; the other two keep their neutral defaults.
// The text is a std::string, the type that PrepareExpression is given here.
struct EvalCase {
    const char* name;
    std::string text;
    Expect expect;
    float value = 0.0f;
    const char* message = "";
    PlatformFault fault = PlatformFault::None;
    bool radians = false;
};
std::ostream& operator<<(std::ostream& out, const EvalCase& c)
{
    return out << c.name;
}

// The three helpers fill in the fields that a kind of row does not use. Only this one offers
// radians; message and fault rows run in degrees.
EvalCase Value(const char* name, std::string text, float value, bool radians = false)
{
    return { name, std::move(text), Expect::Value, value, "", PlatformFault::None, radians };
}
EvalCase Message(const char* name, std::string text, const char* message)
{
    return { name, std::move(text), Expect::Message, 0.0f, message, PlatformFault::None, false };
}
EvalCase Fault(const char* name, std::string text, PlatformFault fault)
{
    return { name, std::move(text), Expect::Fault, 0.0f, "", fault, false };
}

// Results are floats compared bit by bit, so the expected pi has to be narrowed in the same way.
const float kFloatPi = static_cast<float>(kPi);

// Several neighbours differ only in how the text is read. "-2800^2" is 0-2800^2, whose base 2800
// is over the upper limit 2500.1, while "(-2800)^2" has the base -2800, just inside the lower
// limit -2800.1. In "2^-25" the limit of 20 is tested on the written 25, so it overflows although
// 2^-25 is tiny. "0^25" fails in the same way, because the limit counts even for base 0. A run of
// digits is cut to 20 characters, a 1 and 19 zeros, hence 1e19.
const EvalCase kCases[] = {
    // Arithmetic and precedence
    Value("Sum", "2+3", 5.0f),
    Value("Example", "2sin30+sqrt(16)", 5.0f),
    Value("ThirdIsNarrowedAtTheEnd", "1/3", 1.0f / 3.0f),
    Value("PowerTower", "2^3^2", 512.0f),
    Value("NegatedPowerTower", "2^-3^2", 0.001953125f),
    Value("LeadingMinusBindsLoosest", "-2^2", -4.0f),
    Value("Comma", "2,5*2", 5.0f),
    Value("Absolute", "abs(-7)", 7.0f),
    Value("RadIsSquareRoot", "rad9", 3.0f),
    Value("ExactTie", "1/2048", 0.00048828125f),
    Value("ManyNegations", "(-1)*(-1)*(-1)*(-1)", 1.0f),
    // Constants
    Value("Pi", "pi", kFloatPi),
    Value("TenPow20", "\xEC", 1.0000000200408773e20f),
    Value("EToTheMinusOne", "e^-1", 0.36787945f),
    // Trigonometry in degrees
    Value("SineDegrees", "sin30", 0.5f),
    Value("CosineDegrees", "cos60", 0.5f),
    Value("ArcTangent", "arctan1", 45.0f),
    Value("ArcSineOne", "arcsin1", 90.0f),
    Value("ArcSineMinusOne", "arcsin(-1)", -90.0f),
    Value("ArcSineHalf", "arcsin0.5", 30.0f),
    Value("ArcCosineZero", "arccos0", 90.0f),
    Value("ArcCosineMinusHalf", "arccos(-0.5)", 120.0f),
    Value("ArcCosineMinusOne", "arccos(-1)", 180.0f),
    Value("SineOfHugeArgumentIsZero", "sin(1.e30)", 0.0f),
    Value("CosineOfHugeArgumentIsZero", "cos(1.e30)", 0.0f),
    // Trigonometry in radians
    Value("SineRadians", "sin30", static_cast<float>(std::sin(30.0L)), true),
    Value("ArcCosineMinusOneRadians", "arccos(-1)", kFloatPi, true),
    Value("ArcSineOneRadians", "arcsin1", static_cast<float>(kPi / 2), true),
    Value("CosineOf2Pow63Radians", "cos(9223372036854775808)", 0.0f, true),
    // Powers
    Value("CubeRootOfNegative", "(-8)^(1/3)", -2.0f),
    Value("FifthRootOfNegative", "(-32)^0.2", -2.0f),
    Value("OddPowerOfNegative", "(-2)^3", -8.0f),
    Value("EvenPowerOfNegative", "(-2)^2", 4.0f),
    Value("NegativePowerOfNegative", "(-2)^(-3)", -0.125f),
    Value("ZeroToZero", "0^0", 0.0f),
    Value("JustBelowTheLimit", "2^19.9", 978356.0f),
    Value("NegativeBaseInsideTheLimit", "(-2800)^2", 7840000.0f),
    Value("NegativeExponent", "2^-3", 0.125f),
    Value("LowestInt64Exponent", "(-1)^(0-9223372036854775808)", 1.0f),
    // Exponential and logarithms
    Value("TinyExponentialIsZero", "exp-2800", 0.0f),
    Value("SquareRootOfZero", "sqrt0", 0.0f),
    Value("DecimalLogarithm", "log1000", 3.0f),
    Value("NaturalLogarithm", "ln(e^2)", 2.0f),
    // Number texts
    Value("PointWithExponent", "1.e3", 1000.0f),
    Value("PointAlone", "(.)", 0.0f),
    Value("TrailingPointInside", "(2.)", 2.0f),
    Value("LeadingPoint", ".5", 0.5f),
    Value("LargestExponentFits", "1.e4932/1.e4931", 10.0f),
    Value("ZeroMantissaHugeExponent", "0.e9999", 0.0f),
    Value("NumberRunCutTo20", "1000000000000000000000", 1e19f),
    // Messages, each exactly as the user reads it
    Message("ArcSineOutOfRange", "arcsin2", "arcsin or arccos out of range"),
    Message("ArcCosineOutOfRange", "arccos(-1.5)", "arcsin or arccos out of range"),
    Message("SquareRootOfNegative", "sqrt(-1)", "out of range"),
    Message("EvenRootOfNegative", "(-8)^0.5", "out of range"),
    Message("LogOfZero", "ln0", "log out of range"),
    Message("DecimalLogOfNegative", "log(-1)", "log out of range"),
    Message("DivisionByZero", "5/0", "division by 0"),
    Message("ZeroToNegativePower", "0^-1", "division by 0"),
    Message("ZeroToNegativePowerWritten", "0^(0-2)", "division by 0"),
    Message("ExponentLimit", "2^20", "overflow"),
    Message("BaseLimit", "3000^2", "overflow"),
    Message("NegativeBaseLimit", "-2800^2", "overflow"),
    Message("ZeroToLargePower", "0^25", "overflow"),
    Message("NegatedExponentTestedAsWritten", "2^-25", "overflow"),
    Message("ExponentialLimit", "exp2501", "overflow"),
    Message("NegatedExponentialLimit", "exp-2900", "overflow"),
    Message("NumberBeyond80Bits", "9.e4940", "overflow"),
    Message("ExponentOnlyBeyond80Bits", "e9999", "overflow"),
    Message("ExponentWithoutMantissa", "e5", "sintax error"),
    Message("PointExponentWithoutMantissa", ".e5", "sintax error"),
    Message("UpperCaseExponentBecomesProduct", "1E5", "sintax error"),
    Message("EmptyParentheses", "()", "sintax error"),
    Message("TrailingBlankAfterOperator", "2+ ", "sintax error"),
    Message("BlanksOnly", "   ", "sintax error"),
    Message("StackTooShort", "(*2)\xEC", "sintax error"),
    Message("UnclosedParenthesis", "(1+2", "sintax error"),
    Message("ClosingParenthesisClosesNothing", "1+2)", "sintax error"),
    Message("TrailingPoint", "2.", "sintax error"),
    // Platform faults
    Fault("FinalValueBeyondFloat", "exp 100", PlatformFault::Overflow),
    Fault("ProductBeyondFloat", "10^19*10^19*10^19", PlatformFault::Overflow),
    Fault("IntermediateBeyond80Bits", "0.5^(-20000)", PlatformFault::Overflow),
    Fault("ProductBeyond80Bits", "9.e4000*9.e4000", PlatformFault::Overflow),
    Fault("ReciprocalTooLargeForInt64", "(-2)^(1/10000000000000000000)", PlatformFault::InvalidOperation),
    Fault("WholeExponentBelowInt64", "(-2)^(0-9223372036854775809)", PlatformFault::InvalidOperation),
    Fault("ValueOverflowsBeforeParity", "(-0.5)^(0-9223372036854775809)", PlatformFault::Overflow),
};

// The fixture holds nothing; each row builds its state inside the test, so rows can run in any
// order.
class Evaluation : public testing::TestWithParam<EvalCase>
{
};

// Runs preparation and evaluation as separate calls, so that the row can check the flags and the
// fault that EvaluateEntryText would fold into one outcome.
TEST_P(Evaluation, GivesTheExpectedOutcome)
{
    const EvalCase& c = GetParam();
    EvaluatorState state;
    state.AngleFactor = c.radians ? kRadiansFactor : kDegreesFactor;
    state.ResultValue = 42.0L; // a previous result, to see what survives
    // Planted so that a success or a fault has to show that preparation cleared the old text, and
    // an error that it replaced it.
    state.EvalMessage = "stale";
    // When preparation refuses the text, `result` keeps its default with no fault. Message rows
    // can therefore come from either stage, and their branch does not ask which one.
    const bool prepared = PrepareExpression(state, c.text);
    PreparedResult result;
    if (prepared) {
        result = EvaluatePrepared(state);
    }
    switch (c.expect) {
    case Expect::Value:
        // Stops the row here if there is no value, and prints both the error message and the fault
        // text, since either could be the cause.
        ASSERT_TRUE(result.HasValue()) << state.EvalMessage << PlatformFaultMessage(result.fault);
        // Comparing bit patterns catches a difference in the last place and also tells 0 from -0,
        // which == treats as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(result.value), std::bit_cast<std::uint32_t>(c.value))
            << result.value << " vs " << c.value;
        EXPECT_TRUE(state.EvalOk);
        EXPECT_EQ(state.EvalMessage, "");
        // The state keeps the narrowed float, not the 80-bit intermediate: after "1/3" it holds
        // 0.3333333433 and not a longer third.
        EXPECT_EQ(state.ResultValue, static_cast<long double>(c.value));
        break;
    case Expect::Message:
        EXPECT_FALSE(state.EvalOk);
        EXPECT_EQ(state.EvalMessage, c.message);
        EXPECT_EQ(result.fault, PlatformFault::None);
        // An error must not overwrite the previous result, so the planted 42 is still there.
        EXPECT_EQ(state.ResultValue, 42.0L);
        // The evaluation marks the point valid when it starts; a message from it takes the mark
        // back, and a message from an earlier stage never set it.
        EXPECT_FALSE(state.EvalPointValid);
        break;
    case Expect::Fault:
        // Faults arise only while evaluating, so a text refused earlier would mean that the row
        // tests the wrong stage.
        ASSERT_TRUE(prepared);
        EXPECT_EQ(result.fault, c.fault);
        EXPECT_FALSE(result.HasValue());
        // The fault touches neither the flag, nor the message, nor the last result.
        EXPECT_TRUE(state.EvalOk);
        // `ok` stays true although there is no value. A caller has to ask HasValue() or look at
        // `fault`; `ok` alone does not show that `value` can be used.
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(state.EvalMessage, "");
        EXPECT_EQ(state.ResultValue, 42.0L);
        break;
    }
    // Whatever happened, the working structures are released.
    EXPECT_TRUE(state.OperatorStack.empty());
    EXPECT_TRUE(state.ValueStack.empty());
}

INSTANTIATE_TEST_SUITE_P(Evaluator, Evaluation, testing::ValuesIn(kCases),
    [](const auto& info) { return std::string(info.param.name); });

// Reuses one state for a success and then an error, with the real result 5 in place of a planted
// one.
TEST(Evaluator, FailureKeepsLastSuccessfulResult)
{
    EvaluatorState state;
    state.AngleFactor = kDegreesFactor;
    ASSERT_TRUE(PrepareExpression(state, "2+3"));
    ASSERT_TRUE(EvaluatePrepared(state).HasValue());
    EXPECT_EQ(state.ResultValue, 5.0L);

    ASSERT_TRUE(PrepareExpression(state, "5/0"));
    EXPECT_FALSE(EvaluatePrepared(state).ok);
    EXPECT_FALSE(state.EvalOk);
    EXPECT_EQ(state.EvalMessage, "division by 0");
    EXPECT_EQ(state.ResultValue, 5.0L);
    // The successful first run is no excuse for a stale mark: the error has to take it back.
    EXPECT_FALSE(state.EvalPointValid);
}

// An empty text fails without a message of its own. After "ln0" the old message is still shown;
// after "1" there is none, yet EvalOk is false, so an empty EvalMessage does not prove success.
TEST(Evaluator, EmptyTextKeepsWhatThePreviousEvaluationLeft)
{
    EvaluatorState state;
    state.AngleFactor = kDegreesFactor;
    EXPECT_FALSE(EvaluateEntryText(state, "ln0").HasValue());
    EXPECT_EQ(EvaluateEntryText(state, "").ResultLine, "log out of range");
    EXPECT_FALSE(state.EvalOk);

    EXPECT_TRUE(EvaluateEntryText(state, "1").HasValue());
    const EntryOutcome empty = EvaluateEntryText(state, "");
    EXPECT_EQ(empty.ResultLine, "");
    EXPECT_TRUE(empty.Beep());
    EXPECT_FALSE(state.EvalOk);
    EXPECT_EQ(state.ResultValue, 1.0L);
}

// Calling EvaluatePrepared after a refusal is allowed and has no effect on the token list.
TEST(Evaluator, EvaluatePreparedDoesNothingAfterFailedPreparation)
{
    EvaluatorState state;
    state.AngleFactor = kDegreesFactor;
    // These leftovers act as tracers: if the postfix form were rebuilt or cleared, "stale" would
    // be gone.
    state.PostfixTokens = { "stale" };
    state.PostfixNext = 2;
    // "2*-3" is refused in phase 1, before any postfix tokens are made.
    ASSERT_FALSE(PrepareExpression(state, "2*-3"));
    const PreparedResult result = EvaluatePrepared(state);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(state.PostfixTokens, std::vector<std::string> { "stale" });
    EXPECT_EQ(state.ExprSlots[0], "");
}

// Two codes share the text "out of range", so the message cannot be turned back into its code. The
// spelling "sintax" is part of the expected text.
TEST(Evaluator, ErrorMessagesByteForByte)
{
    const std::pair<EvalError, const char*> table[] = {
        { EvalError::ArcOutOfRange, "arcsin or arccos out of range" },
        { EvalError::Syntax, "sintax error" },
        { EvalError::PowerOutOfRange, "out of range" },
        { EvalError::RootOutOfRange, "out of range" },
        { EvalError::LogOutOfRange, "log out of range" },
        { EvalError::DivisionByZero, "division by 0" },
        { EvalError::Overflow, "overflow" },
    };
    for (const auto& [code, message] : table) {
        EvaluatorState state;
        // Raised first so that the check below proves that SetEvalError lowers it.
        state.EvalOk = true;
        SetEvalError(state, code);
        EXPECT_FALSE(state.EvalOk);
        EXPECT_EQ(state.EvalMessage, message) << int(code);
    }
    // Pins the numbers at both ends of the enumeration; inserting or reordering codes would break
    // these checks.
    EXPECT_EQ(static_cast<int>(EvalError::ArcOutOfRange), 1);
    EXPECT_EQ(static_cast<int>(EvalError::Overflow), 7);
    EXPECT_STREQ(PlatformFaultMessage(PlatformFault::Overflow), "Floating point overflow");
    EXPECT_STREQ(PlatformFaultMessage(PlatformFault::InvalidOperation), "Invalid floating point operation");
}

// In mode 1 a bad point is no failure of the whole evaluation: 1/x at 0 returns ok with the value
// 0. That 0 looks like a genuine result, so the caller has to read EvalPointValid before using it.
TEST(Evaluator, VariableModesReportAFailedPointOnlyThroughEvalPointValid)
{
    EvaluatorState state;
    state.AngleFactor = kRadiansFactor;
    state.EvalMode = 1;
    state.VarX = 0.0f;
    ASSERT_TRUE(PrepareExpression(state, "1/x"));
    const PreparedResult result = EvaluatePrepared(state);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.value, 0.0f);
    EXPECT_TRUE(state.EvalOk);
    EXPECT_FALSE(state.EvalPointValid);
    EXPECT_EQ(state.EvalMessage, "division by 0");

    // The same state recovers at the next point: the text is prepared again, 1/4 gives 0.25 and
    // the mark is set again.
    state.VarX = 4.0f;
    ASSERT_TRUE(PrepareExpression(state, "1/x"));
    EXPECT_EQ(EvaluatePrepared(state).value, 0.25f);
    EXPECT_TRUE(state.EvalPointValid);
}

// Bit patterns are compared because a printed value could hide a difference in the last place,
// which would then shift results elsewhere.
TEST(Evaluator, ConstantsHaveTheirExactValues)
{
    EXPECT_EQ(std::bit_cast<std::uint32_t>(kDegreesFactor), 0x3C8EFA35u);
    EXPECT_EQ(kRadiansFactor, 1.0f);
    // pi: 80-bit pattern 4000 C90FDAA2 2168C235.
    unsigned char bytes[sizeof(long double)] = {};
    // Only ten bytes carry the 80-bit value; the rest of a long double is padding and is left out
    // of the comparison.
    std::memcpy(bytes, &kPi, 10);
    // The pattern in memory order, lowest byte first: C235 at the end of the mantissa becomes 35
    // C2 at the start, and the exponent 4000 closes the row as 00 40.
    const unsigned char expected[10] = { 0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40 };
    EXPECT_EQ(std::memcmp(bytes, expected, 10), 0);
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
    // e and 10^20 as the library computes them in 80 bits.
    EXPECT_EQ(kEulerE, std::exp(1.0L));
    // The constant is what exp(20 ln 10) yields, rounding error included, and not the literal
    // 1e20.
    EXPECT_EQ(kTenPow20, std::exp(20.0L * std::log(10.0L)));
#else
    // No x87 library here to ask: the bits it gives on the desktop.
    EXPECT_EQ(kEulerE.Bits(), (ExtendedBits { 0xADF85458A2BB4A9Bu, 0x4000 }));
    EXPECT_EQ(kTenPow20.Bits(), (ExtendedBits { 0xAD78EBC5AC62000Fu, 0x4041 }));
#endif
    // The size of that error: 1e20 lies between 2^66 and 2^67, where 80-bit numbers are 8 apart,
    // so 120 is 15 steps. Replacing the constant by an exact 1e20 would fail here.
    EXPECT_EQ(kTenPow20 - 1e20L, 120.0L);
}

// Tests each limit on the number itself, which overflows, and for several of them on the nearest
// number inside, which does not.
TEST(Evaluator, ApplyOperatorLimitsAreInclusive)
{
    if (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP()
            << "the limits' neighbours are the platform's long double steps, the 80-bit ones only on x86";
    }
    struct Row {
        char code;
        long double L;
        long double R;
        bool overflow;
    };
    const long double below2500 = std::nextafter(2500.1L, 0.0L);
    // 'c' and 'f' take their operand from L, and R is a filler. The limits of 'f' mirror those of
    // 'c': the exponential of the negated operand runs from -2500.1 to 2800.1, where 'c' runs from
    // -2800.1 to 2500.1.
    const Row rows[] = {
        { '^', 2500.1L, 1.0L, true },
        { '^', below2500, 1.0L, false },
        { '^', -2800.1L, 2.0L, true },
        { '^', 2.0L, 20.0L, true },
        { '^', 2.0L, std::nextafter(20.0L, 0.0L), false },
        { '#', 2.0L, 20.0L, true }, // tested as written, not negated
        { 'c', 2500.1L, 0.0L, true },
        { 'c', -2800.1L, 0.0L, true },
        { 'c', std::nextafter(-2800.1L, 0.0L), 0.0L, false },
        { 'f', -2500.1L, 0.0L, true },
        { 'f', 2800.1L, 0.0L, true },
        { 'f', std::nextafter(2800.1L, 0.0L), 0.0L, false },
    };
    for (const Row& row : rows) {
        EvaluatorState state;
        state.EvalOk = true;
        const Extended v = ApplyOperator(state, row.code, row.L, row.R);
        EXPECT_EQ(!state.EvalOk, row.overflow) << row.code << " " << static_cast<double>(row.L);
        if (row.overflow) {
            EXPECT_EQ(state.EvalMessage, "overflow");
            // On an overflow error ApplyOperator returns 0 instead of throwing, so the caller
            // learns of it from EvalOk only.
            EXPECT_EQ(v, 0.0L);
        }
    }
}

// Going beyond the 80-bit range is a different path from the limits above: it throws, and neither
// the flag nor the message records it.
TEST(Evaluator, ApplyOperatorThrowsPlatformFaults)
{
    EvaluatorState state;
    state.EvalOk = true;
    const long double huge = std::numeric_limits<long double>::max();
    EXPECT_THROW(ApplyOperator(state, '*', huge, 2.0L), FloatingPointFault);
    EXPECT_THROW(ApplyOperator(state, '+', huge, huge), FloatingPointFault);
    try {
        // -2^64 is whole but below the lowest 64-bit integer, -2^63, so it cannot be converted to
        // test whether it is odd. The try block is needed to look at the exception's contents.
        ApplyOperator(state, '^', -2.0L, -0x1p64L);
        // Reached only if nothing was thrown; without it a missing fault would pass unnoticed.
        ADD_FAILURE() << "no fault";
    } catch (const FloatingPointFault& fault) {
        EXPECT_EQ(fault.fault(), PlatformFault::InvalidOperation);
        EXPECT_STREQ(fault.what(), "Invalid floating point operation");
    }
    EXPECT_TRUE(state.EvalOk);
}

// EvaluateEntryText catches the fault and returns it as an outcome. e^100 is about 2.7e43, beyond
// the float limit of about 3.4e38, so the value is lost and the earlier 7 stays.
TEST(Evaluator, PlatformFaultKeepsThePreviousResult)
{
    EvaluatorState state;
    state.AngleFactor = kDegreesFactor;
    ASSERT_TRUE(EvaluateEntryText(state, "7").HasValue());
    const EntryOutcome fault = EvaluateEntryText(state, "exp 100");
    EXPECT_EQ(fault.kind, EntryOutcome::Kind::Fault);
    EXPECT_EQ(fault.ResultLine, "Floating point overflow");
    EXPECT_FALSE(fault.Beep());
    EXPECT_TRUE(state.EvalOk);
    EXPECT_EQ(state.ResultValue, 7.0L);
}

TEST(Evaluator, ZeroAngleFactorIsAFaultNotACrash)
{
    // A state nobody has set up yet has the factor 0.
    EvaluatorState state;
    // The inverse functions divide by the factor, which is 0 here. The sine multiplies by it
    // instead, so 30 becomes 0 and the line shows "0" without a fault.
    const EntryOutcome out = EvaluateEntryText(state, "arctan1");
    EXPECT_EQ(out.kind, EntryOutcome::Kind::Fault);
    EXPECT_EQ(out.fault, PlatformFault::ZeroDivide);
    EXPECT_EQ(EvaluateEntryText(state, "sin30").ResultLine, "0");
}

} // namespace
} // namespace quadrivia
