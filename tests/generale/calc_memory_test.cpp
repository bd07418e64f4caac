// The calculator's memory keys on the evaluator's state: each row is a run of entries ("=")
// and keys from a fresh state, and the memory it leaves.
#include "generale/calc_memory.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quadrivia
{
namespace
{

// One step: an entry evaluated as "=" does, or a memory key when `entry` is null.
struct Step {
    const char* entry;
    MemoryKey key;
    bool changes; // what PressMemoryKey answers; ignored for entries
};

Step Entry(const char* text)
{
    return { text, MemoryKey::Clear, false };
}

Step Key(MemoryKey key, bool changes)
{
    return { nullptr, key, changes };
}

struct MemoryRun {
    const char* name;
    std::vector<Step> steps;
    long double value;
    const char* text;
};

class MemoryRunTest : public testing::TestWithParam<MemoryRun>
{
};

TEST_P(MemoryRunTest, LeavesValueAndText)
{
    EvaluatorState evaluator;
    evaluator.AngleFactor = kDegreesFactor;
    CalculatorMemory memory;
    for (const Step& step : GetParam().steps) {
        if (step.entry != nullptr) {
            EvaluateEntryText(evaluator, step.entry);
        } else {
            EXPECT_EQ(PressMemoryKey(memory, step.key, evaluator), step.changes);
        }
    }
    EXPECT_EQ(memory.MemoryValue, GetParam().value);
    EXPECT_EQ(memory.MemoryText, GetParam().text);
}

using M = MemoryKey;

const MemoryRun kRuns[] = {
    { "NothingBeforeTheFirstSuccess", { Key(M::Plus, false), Key(M::Minus, false) }, 0.0L, "" },
    { "PlusTakesTheResult", { Entry("2*3"), Key(M::Plus, true) }, 6.0L, "6" },
    { "PlusTwiceAddsTwice", { Entry("8"), Key(M::Plus, true), Key(M::Plus, true) }, 16.0L, "16" },
    { "MinusToZeroShowsZero", { Entry("5"), Key(M::Plus, true), Key(M::Minus, true) }, 0.0L, "0" },
    { "MinusFromEmptyIsNegative", { Entry("2.5"), Key(M::Minus, true) }, -2.5L, "-2.5000000000" },
    // A failed evaluation leaves ResultValue at the last value, but the keys wait for a success.
    { "FailureMakesTheKeysInert", { Entry("6"), Key(M::Plus, true), Entry("5/0"), Key(M::Plus, false) }, 6.0L,
        "6" },
    { "PreparationFailureToo", { Entry("6"), Entry("2*-3"), Key(M::Minus, false) }, 0.0L, "" },
    { "ClearEmptiesTheDisplay", { Entry("7"), Key(M::Plus, true), Key(M::Clear, true) }, 0.0L, "" },
    { "ClearOfAnEmptyMemory", { Key(M::Clear, true) }, 0.0L, "" },
    { "LargeSumsInTheExponentForm", { Entry("999999"), Key(M::Plus, true), Key(M::Plus, true) }, 1999998.0L,
        " 1.99999800000000E+0006" },
    // The sum is kept in 80 bits: three float thirds are 1 + 3 x 2^-25, which the display
    // shows as "1" because it is less than 0.000001 above a whole number.
    { "SumInEightyBits", { Entry("1/3"), Key(M::Plus, true), Key(M::Plus, true), Key(M::Plus, true) },
        3.0L * static_cast<long double>(1.0f / 3.0f), "1" },
};

INSTANTIATE_TEST_SUITE_P(Runs, MemoryRunTest, testing::ValuesIn(kRuns),
    [](const testing::TestParamInfo<MemoryRun>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quadrivia
