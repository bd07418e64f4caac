// What the evaluator builds from its table of codes: every character class and the normaliser's
// substitutions, held at compile time against their exact lists; a computation for every
// function and operator row; and the fuzzer's dictionary holding every word of the calculator.
#include "generale/char_classes.h"
#include "source_dir.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace quadrivia::detail
{
namespace
{

// Each class against the exact list of its members. A new row changes some of these lists on
// purpose: the failing assertion names each class whose members moved.
static_assert(kEndForbiddenChars == CharClass("(*+,-./ABCDFGHJKLMNOPQRSTUVWYZabcdfghjklmnopqrsuvwz\xFB"));
static_assert(kAllowedChars == CharClass("#()*+,-./0123456789^abcdefghloprsxy\xEC"));
static_assert(kOperatorChars == CharClass("#*+-/^abcdfghlors"));
static_assert(kBinaryOperatorChars == CharClass("*+-/^"));
static_assert(kNoStarBeforeCode == CharClass("#(*+-./^abcdefghlors"));
static_assert(kNoStarBeforeDigit == CharClass("#(*+-./0123456789^abcdefghlors"));
static_assert(kNoStarBeforeParen == CharClass("#(*+-/^abcdefghlors"));
static_assert(kStarCodes == CharClass("abcdefghloprsxy"));
static_assert(kNumberChars == CharClass(".0123456789epxy\xEC"));
static_assert(kFunctionCodes == CharClass("abcdfghlors"));
static_assert(kBinaryCodes == CharClass("#*+-/^"));
static_assert(kValueCodes == CharClass("epxy\xEC"));

// The substitutions in their order of replacement, with the modes each word belongs to.
constexpr Substitution kExpectedSubstitutions[] = {
    { ",", '.', kEveryMode },
    { "ABS", 'h', kEveryMode },
    { "ARCCOS", 'd', 0b0001 },
    { "ARCSIN", 'b', 0b0001 },
    { "ARCTAN", 'a', 0b0001 },
    { "COS", 'o', kEveryMode },
    { "EXP-", 'f', kEveryMode },
    { "EXP", 'c', kEveryMode },
    { "E", 'e', kEveryMode },
    { "^-", '#', kEveryMode },
    { "LN", 'l', kEveryMode },
    { "LOG", 'g', kEveryMode },
    { "PI", 'p', kEveryMode },
    { "SIN", 's', kEveryMode },
    { "SQRT", 'r', kEveryMode },
    { "RAD", 'r', kEveryMode },
    { "X", 'x', 0b1010 },
    { "T", 'x', 0b0100 },
    { "Y", 'y', 0b1000 },
};

constexpr bool SubstitutionsAreTheExpectedOnes()
{
    if (std::size(kExpectedSubstitutions) != kSubstitutions.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kSubstitutions.size(); ++i) {
        const Substitution& built = kSubstitutions[i];
        const Substitution& expected = kExpectedSubstitutions[i];
        if (built.word != expected.word || built.code != expected.code || built.modes != expected.modes) {
            return false;
        }
    }
    return true;
}
static_assert(SubstitutionsAreTheExpectedOnes());

// A row without its case in ApplyOperator would give 0 without a word. Every function is
// non-zero between 0 and 1 (in degrees and in radians), and so is every operator on a left
// operand between 1 and 2 and a right one between 3 and 4.
TEST(CodeTable, EveryFunctionAndOperatorRowIsComputed)
{
    std::mt19937 random(31);
    std::uniform_real_distribution<double> unit(0.01, 0.99);
    std::uniform_real_distribution<double> offset(1.0, 2.0);
    for (const float factor : { kDegreesFactor, kRadiansFactor }) {
        for (const CodeRow& row : kCodeTable) {
            if (row.kind != Kind::Function && row.kind != Kind::BinaryOperator) {
                continue;
            }
            for (int draw = 0; draw < 20; ++draw) {
                EvaluatorState state;
                state.EvalOk = true;
                state.AngleFactor = factor;
                const bool binary = row.kind == Kind::BinaryOperator;
                const Extended L = binary ? offset(random) : unit(random);
                const Extended R = binary ? offset(random) + 2.0 : 0.0;
                const Extended value = ApplyOperator(state, row.code, L, R);
                EXPECT_TRUE(state.EvalOk) << row.code << " " << static_cast<double>(L);
                EXPECT_NE(value, 0.0L) << row.code << " " << static_cast<double>(L);
                EXPECT_TRUE(std::isfinite(static_cast<double>(value))) << row.code;
            }
        }
    }
}

// The fuzzer, which types into the calculator, starts from its dictionary: a word of the
// calculator's mode missing there is one it would only find by chance.
TEST(CodeTable, FuzzDictionaryHoldsEveryWord)
{
    std::ifstream file(TestSourceDir() + "/fuzz/evaluator.dict", std::ios::binary);
    ASSERT_TRUE(file) << "fuzz/evaluator.dict";
    std::stringstream dictionary;
    dictionary << file.rdbuf();
    for (const Substitution& row : kSubstitutions) {
        if ((row.modes & kCalculatorMode) == 0) {
            continue;
        }
        std::string lower;
        for (char c : row.word) {
            lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        EXPECT_NE(dictionary.str().find("\n\"" + lower + "\"\n"), std::string::npos) << lower;
    }
}

} // namespace
} // namespace quadrivia::detail
