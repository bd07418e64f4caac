// Phase 1 on its own: the compact text that PrepareExpression leaves in ExprText, and the
// texts it refuses.
#include "generale/evaluator.h"

#include <gtest/gtest.h>
#include <string>

namespace quadrivia
{
namespace
{

// One row of the accepted texts: what is typed and the compact form expected from it. The name
// becomes the suffix of the test's name, so it must be unique in its table and hold only letters,
// digits and underscores.
struct CompactCase {
    const char* name;
    std::string text;
    std::string compact;
};

// GoogleTest prints the parameter through this when a case fails; without it the message would
// show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const CompactCase& c)
{
    return out << c.name;
}

class CompactText : public testing::TestWithParam<CompactCase>
{
};

TEST_P(CompactText, PrepareLeavesTheCompactText)
{
    EvaluatorState state;
    // Planted so that the last check proves a successful preparation clears the message and
    // doesn't just leave it untouched.
    state.EvalMessage = "stale";
    ASSERT_TRUE(PrepareExpression(state, GetParam().text));
    EXPECT_TRUE(state.EvalOk);
    EXPECT_EQ(state.ExprText, GetParam().compact);
    EXPECT_EQ(state.EvalMessage, "");
}

// The first row shows the usual path: the blank goes, "sin" becomes s and "sqrt" becomes r, and a
// star enters between 2 and s, giving "2*s30+r(16)". Some neighbours differ on purpose: "exp-2"
// holds the word EXP- and becomes the single code f, while in "exp(-2)" the parenthesis splits
// that word, so c remains and the sign gets a 0 before it.
const CompactCase kCompactCases[] = {
    { "Example", "2 sin30+sqrt(16)", "2*s30+r(16)" },
    { "CommaIsDecimalPoint", "2,5*2", "2.5*2" },
    { "ExpMinusIsOneCode", "exp-2", "f2" },
    { "ExpOfBracketedNegative", "exp(-2)", "c(0-2)" },
    { "PowerOfNegativeExponent", "2^-3", "2#3" },
    { "EToTheMinusOne", "e^-1", "e#1" },
    { "LeadingMinus", "-2^2", "0-2^2" },
    { "LeadingPlus", "+2", "0+2" },
    { "EverySignAfterParenthesis", "(-1)*(-1)*(-1)*(-1)", "(0-1)*(0-1)*(0-1)*(0-1)" },
    { "NumberBeforeConstant", "2pi", "2*p" },
    { "ConstantBeforeNumber", "pi2", "p*2" },
    { "ParenthesesSideBySide", "(2)(3)", "(2)*(3)" },
    { "FunctionsSideBySide", "sin30cos60", "s30*o60" },
    { "EBeforeDigitStaysOneToken", "e2", "e2" },
    { "DigitBeforeE", "2e", "2*e" },
    { "UpperCaseExponent", "1E5", "1*e5" },
    { "PointBeforeE", "1.e3", "1.e3" },
    { "BlanksInsideNumbers", "2 3", "23" },
    { "UpperAndLowerCaseWords", "ARCSIN1+ArcCos0", "b1+d0" },
    { "ArcTangent", "arctan1", "a1" },
    { "WordsAreNotDelimited", "PIE", "p*e" },
    { "RadIsSquareRoot", "rad4", "r4" },
    { "AbsLogLn", "abs(ln2)log3", "h(l2)*g3" },
    { "PlusAfterOperatorDropped", "2-+3", "2-3" },
    { "PlusAfterFunctionDropped", "sin+30", "s30" },
    { "TenPow20Code", "2\xEC", "2\xEC" },
    { "StarAfterTenPow20", "\xEC(2)", "\xEC*(2)" },
    { "PointBeforeParenthesis", ".(2)", ".*(2)" },
    { "BlanksOnlyBecomeEmpty", "   ", "" },
    { "TrailingBlankPasses", "2+ ", "2+" },
};

INSTANTIATE_TEST_SUITE_P(Normalise, CompactText, testing::ValuesIn(kCompactCases),
    [](const auto& info) { return std::string(info.param.name); });

// No expected text here, since every refusal in this table must end in the same message.
struct RejectCase {
    const char* name;
    std::string text;
};
std::ostream& operator<<(std::ostream& out, const RejectCase& c)
{
    return out << c.name;
}

class RejectedText : public testing::TestWithParam<RejectCase>
{
};

TEST_P(RejectedText, FailsWithSintaxError)
{
    EvaluatorState state;
    EXPECT_FALSE(PrepareExpression(state, GetParam().text));
    EXPECT_FALSE(state.EvalOk);
    EXPECT_EQ(state.EvalMessage, "sintax error");
}

// Rows fall by their last typed character, by a character left over after the substitutions, or by
// signs in a row. In "2^--3" the "^-" becomes #, and the second minus then stands right after an
// operator, as in "2*-3".
const RejectCase kRejectCases[] = {
    { "EndsWithPoint", "2." },
    { "EndsWithOperator", "2+" },
    { "EndsWithOpeningParenthesis", "2*(" },
    { "EndsWithFunctionWord", "2sin" },
    { "EndsWithComma", "2," },
    { "EndsWithUpperCaseLetter", "2Q" },
    { "EndsWithByte251", "2\xFB" },
    { "VariableXInCalculatorMode", "2*x" },
    { "UpperVariableXInCalculatorMode", "2*X" },
    { "LetterLeftOver", "2sinh1" },
    { "Tab", "sin\t30" },
    { "Exclamation", "3!" },
    { "EndMarkerTyped", "2@3" },
    { "EqualsTyped", "2+3=" },
    { "TimesMinus", "2*-3" },
    { "MinusMinus", "5--2" },
    { "FunctionBeforeMinus", "sin-30" },
    { "NegatedPowerOfNegative", "2^--3" },
    { "TwoPlusesAfterOperator", "2*++3" },
    { "OnlyTheFirstOfTwoPlusesDropped", "2+++3" },
    { "NonBreakingSpaceIsNoBlank", "2\xA0+3" },
};

INSTANTIATE_TEST_SUITE_P(Normalise, RejectedText, testing::ValuesIn(kRejectCases),
    [](const auto& info) { return std::string(info.param.name); });

// Differs from a text of blanks only, which succeeds with an empty compact text. Here the earlier
// message must survive the failure.
TEST(Normalise, EmptyTextFailsWithoutNewMessage)
{
    EvaluatorState state;
    state.EvalMessage = "division by 0";
    EXPECT_FALSE(PrepareExpression(state, ""));
    EXPECT_FALSE(state.EvalOk);
    EXPECT_EQ(state.EvalMessage, "division by 0");
}

TEST(Normalise, LastCharacterTestSeesTheTextAsTyped)
{
    // A text may end in "t" (as "sqrt" does) but not in "s"; only the text as typed counts.
    EvaluatorState state;
    state.ExprText = "2t";
    state.EvalOk = true;
    CheckLastCharacter(state);
    EXPECT_TRUE(state.EvalOk);
    state.ExprText = "2s";
    // EvalOk is still true from the check before, so the false below can only come from this call.
    CheckLastCharacter(state);
    EXPECT_FALSE(state.EvalOk);
}

TEST(Normalise, VariableModes)
{
    struct Row {
        std::uint8_t mode;
        const char* text;
        const char* compact; // nullptr: refused
    };
    // The mode decides which letters are variables: T shares the code x with X, so "2t" in mode 2
    // and "2x" in mode 1 both give "2*x", and each mode refuses the other's letter.
    const Row rows[] = {
        { 1, "2x", "2*x" }, { 1, "t", nullptr }, { 2, "2t", "2*x" }, { 2, "x", nullptr }, { 3, "xy", "x*y" },
        { 3, "arcsin1", nullptr }, // the arc words belong to the calculator only
        { 1, "sqrt(x)", "r(x)" }, // SQRT is replaced before the letter T would be
        { 2, "exp(t)", "c(x)" }, // EXP goes before the X row, so T is the only variable
    };
    for (const Row& row : rows) {
        EvaluatorState state;
        state.EvalMode = row.mode;
        const bool ok = PrepareExpression(state, row.text);
        if (row.compact) {
            // The cast matters: a std::uint8_t would be streamed as a character, not as a number.
            EXPECT_TRUE(ok) << int(row.mode) << " " << row.text;
            EXPECT_EQ(state.ExprText, row.compact) << int(row.mode) << " " << row.text;
        } else {
            EXPECT_FALSE(ok) << int(row.mode) << " " << row.text;
            EXPECT_EQ(state.EvalMessage, "sintax error");
        }
    }
}

TEST(Normalise, ReplaceAllWithCodeReplacesEveryOccurrence)
{
    EvaluatorState state;
    state.ExprText = "PIPIXPI";
    // Called alone, it inserts no stars: the adjacent words become "pp", and X stays as it is.
    ReplaceAllWithCode(state, "PI", 'p');
    EXPECT_EQ(state.ExprText, "ppXp");
}

TEST(Normalise, LongTextsAreHandledInFull)
{
    // No length limit: 400 terms, 1,601 characters once every "*" is in.
    std::string text = "1";
    for (int i = 0; i < 400; ++i) {
        text += "+2pi";
    }
    EvaluatorState state;
    ASSERT_TRUE(PrepareExpression(state, text));
    // Each "+2pi" becomes "+2*p": the word shrinks by one character and the star adds one, so a
    // term keeps its 4 characters.
    EXPECT_EQ(state.ExprText.size(), 1 + 400 * 4u);
    EXPECT_EQ(state.ExprText.substr(0, 9), "1+2*p+2*p");
}

} // namespace
} // namespace quadrivia
