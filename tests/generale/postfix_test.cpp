// The conversion on its own: compact text in, postfix tokens out.
#include "generale/evaluator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quadrivia
{
namespace
{

using Tokens = std::vector<std::string>;

// Runs the conversion as the pipeline does, from a compact text.
EvaluatorState Convert(const std::string& compact)
{
    EvaluatorState state;
    state.ExprSlots[0] = compact;
    // BeginEvaluation must come first: it appends the '@' end marker to the slot and puts the '@'
    // sentinel on the operator stack. The conversion therefore reads the slot, not `compact`,
    // which has no marker.
    BeginEvaluation(state, 0);
    ConvertToPostfix(state, state.ExprSlots[0]);
    // A failed conversion skips the storing step, so callers must look at EvalOk before they use
    // the tokens.
    if (state.EvalOk) {
        StorePostfixTokens(state);
    }
    return state;
}

struct PostfixCase {
    const char* name;
    std::string compact;
    Tokens emitted; // in order of emission
};
// GoogleTest prints a parameter through this operator, so a failure names the case instead of
// dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const PostfixCase& c)
{
    return out << c.name;
}

class Postfix : public testing::TestWithParam<PostfixCase>
{
};

TEST_P(Postfix, EmitsTokensInOrder)
{
    EvaluatorState state = Convert(GetParam().compact);
    ASSERT_TRUE(state.EvalOk);
    EXPECT_EQ(PostfixInEmissionOrder(state), GetParam().emitted);
    // Only the sentinel is left on the stack.
    EXPECT_EQ(state.OperatorStack, std::vector<char> { '@' });
}

// Operands go out as they are read, while an operator waits until one that binds no tighter, a
// closing parenthesis or the end releases it. In "2+3*4" the '+' waits below the '*', which gives
// 2 3 4 * +. In "8-3-2" the second '-' releases the first, but in "2^3^2" the second '^' does not,
// so the right-hand power is worked out first. A run of digits beyond 20 characters loses its tail
// and does not start a second token.
const PostfixCase kPostfixCases[] = {
    { "ProductBindsTighter", "2+3*4", { "2", "3", "4", "*", "+" } },
    { "PowerGroupsFromTheRight", "2^3^2", { "2", "3", "2", "^", "^" } },
    { "PowerBeforeProduct", "2^3*2", { "2", "3", "^", "2", "*" } },
    { "LeadingMinus", "0-2^2", { "0", "2", "2", "^", "-" } },
    { "NegatedPower", "2#3^2", { "2", "3", "2", "^", "#" } },
    { "SumsGroupFromTheLeft", "8-3-2", { "8", "3", "-", "2", "-" } },
    { "QuotientsGroupFromTheLeft", "8/4/2", { "8", "4", "/", "2", "/" } },
    { "NestedParentheses", "((2))", { "2" } },
    { "EmptyParentheses", "()", {} },
    { "FunctionTakesThePower", "s30^2", { "30", "2", "^", "s" } },
    { "FunctionStopsAtProduct", "s30*2", { "30", "s", "2", "*" } },
    { "NumberRunCutTo20", "1000000000000000000000", { "10000000000000000000" } },
    { "ExponentTokensStayWhole", "e5+1.e3", { "e5", "1.e3", "+" } },
    { "ConstantsAreTokens", "2*p+\xEC", { "2", "p", "*", "\xEC", "+" } },
    { "Example", "2*s30+r(16)", { "2", "30", "s", "*", "16", "r", "+" } },
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Conversion, Postfix, testing::ValuesIn(kPostfixCases),
    [](const auto& info) { return std::string(info.param.name); });

// Emission order is 2 3 4 * +, and PostfixTokens holds it reversed. PostfixNext is one more than
// the number of tokens, here 5 + 1 = 6.
TEST(Conversion, StoresNewestTokenFirst)
{
    EvaluatorState state = Convert("2+3*4");
    ASSERT_TRUE(state.EvalOk);
    EXPECT_EQ(state.PostfixTokens, (Tokens { "+", "*", "4", "3", "2" }));
    EXPECT_EQ(state.PostfixNext, 6);
}

TEST(Conversion, UnbalancedParenthesesFail)
{
    // Covers both directions: a ')' with no partner, and a '(' still open when the text ends.
    for (const char* compact : { "1+2)", "(1+2", ")", "((1)" }) {
        EvaluatorState state = Convert(compact);
        EXPECT_FALSE(state.EvalOk) << compact;
        EXPECT_EQ(state.EvalMessage, "sintax error") << compact;
    }
}

TEST(Conversion, MoreThan150TokensAreKept)
{
    // No cap of our own: 100 terms give 199 tokens.
    std::string compact = "1";
    for (int i = 0; i < 99; ++i) {
        compact += "+1";
    }
    EvaluatorState state = Convert(compact);
    ASSERT_TRUE(state.EvalOk);
    EXPECT_EQ(state.PostfixNext, 200);
    ASSERT_TRUE(CheckOperandCount(state));
    // Comparing floats for equality is sound here, because sums of small whole numbers are exact
    // in a float.
    EXPECT_EQ(EvaluatePostfix(state), 100.0f);
}

// The three working containers are emptied, but 2, 3 and + stay in PostfixTokens, so the result of
// the conversion outlives the cleanup.
TEST(Conversion, EndEvaluationReleasesStructuresButKeepsTokens)
{
    EvaluatorState state = Convert("2+3");
    EndEvaluation(state);
    EXPECT_TRUE(state.OperatorStack.empty());
    EXPECT_TRUE(state.OutputList.empty());
    EXPECT_TRUE(state.ValueStack.empty());
    EXPECT_EQ(state.PostfixTokens.size(), 3u);
}

TEST(Conversion, BeginEvaluationAppendsTheEndMarker)
{
    EvaluatorState state;
    // A slot other than 0 shows that the index argument selects the text that gets the marker.
    state.ExprSlots[3] = "1+1";
    BeginEvaluation(state, 3);
    EXPECT_EQ(state.ExprSlots[3], "1+1@");
    EXPECT_EQ(state.OperatorStack, std::vector<char> { '@' });
}

struct CountCase {
    const char* name;
    Tokens emitted;
    bool balanced;
};

// Each binary operator turns two values into one, so a complete expression has operands minus
// binaries equal to 1. "e p \xEC * +" gives 3 - 2 = 1 and passes; "2 3" gives 2 - 0 = 2 and fails,
// and an empty list gives 0 and fails too. A malformed token such as "1..2" adds nothing to the
// operands, so it leaves the count at 0.
TEST(OperandCount, OperandsMustExceedBinariesByOne)
{
    const CountCase cases[] = {
        { "SingleNumber", { "2" }, true },
        { "Sum", { "2", "3", "+" }, true },
        { "Nothing", {}, false },
        { "TwoNumbers", { "2", "3" }, false },
        { "FunctionsCountAsNeither", { "2", "s", "o" }, true },
        { "ConstantsCount", { "e", "p", "\xEC", "*", "+" }, true },
        { "NotANumberDoesNotCount", { "1..2" }, false },
        { "TwoLetterConstantDoesNotCount", { "ee" }, false },
        { "PointAloneIsANumber", { "." }, true },
        { "ExponentOnlyIsANumber", { "e5" }, true },
        { "TrailingExponentLetterIsNot", { "2e" }, false },
    };
    for (const CountCase& c : cases) {
        EvaluatorState state;
        // The state is built by hand, without a conversion, so it must follow the stored layout:
        // newest token first, hence the reverse iterators, and PostfixNext one above the count,
        // which is 1 for an empty list.
        state.PostfixTokens.assign(c.emitted.rbegin(), c.emitted.rend());
        state.PostfixNext = static_cast<std::int32_t>(c.emitted.size()) + 1;
        // Set beforehand so that the check below can show that CheckOperandCount clears the flag
        // on failure and leaves it alone on success.
        state.EvalOk = true;
        EXPECT_EQ(CheckOperandCount(state), c.balanced) << c.name;
        EXPECT_EQ(state.EvalOk, c.balanced) << c.name;
        if (!c.balanced) {
            EXPECT_EQ(state.EvalMessage, "sintax error") << c.name;
        }
    }
}

// Digits are optional around a single point, which is why "." and "2." pass. An exponent letter
// needs digits straight after it and may occur once: "e5" passes, while "2e", "e.5" and "1e2e3"
// fail. A bare "e" is therefore free to be a constant.
TEST(NumberSyntax, WholeTokenMustMatch)
{
    struct Row {
        const char* token;
        bool number;
    };
    const Row rows[] = {
        { "12", true },
        { "2.", true },
        { ".5", true },
        { "1.e3", true },
        { ".", true },
        { "e5", true },
        { "e", false },
        { "ee", false },
        { "e.5", false },
        { "1..2", false },
        { "2e", false },
        { "", false },
        { "p", false },
        { "1e2e3", false },
        { "2.5e10", true },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsNumberToken(row.token), row.number) << row.token;
    }
}

} // namespace
} // namespace quadrivia
