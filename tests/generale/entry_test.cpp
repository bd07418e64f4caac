// What the calculator's result line shows after "=", as the window and the command-line tool
// both take it from EvaluateEntryText.
#include "generale/evaluator.h"

#include <gtest/gtest.h>
#include <string>

namespace quadrivia
{
namespace
{

using Kind = EntryOutcome::Kind;

// The expected line is compared in full, including the blank that stands before a positive number
// in exponent form.
struct EntryRow {
    const char* text;
    Kind kind;
    const char* line;
    bool beep;
};

// The beep tells apart failures that read the same: "2*-3" is refused during preparation and
// beeps, while "()" passes preparation, fails in evaluation with the same words and stays silent.
TEST(EntryText, KindsLinesAndBeep)
{
    const EntryRow rows[] = {
        { "2+3", Kind::Value, "5", false },
        { "1/3", Kind::Value, "0.3333333433", false },
        { "1234567", Kind::Value, " 1.23456700000000E+0006", false },
        { "0*(0-1)", Kind::Value, "0", false },
        { "1/2048", Kind::Value, "0.0004882813", false },
        { "2*-3", Kind::PreparationFailed, "sintax error", true },
        // A second "=" without clearing: the "=" itself is refused in phase 1.
        { "2+3=", Kind::PreparationFailed, "sintax error", true },
        { "()", Kind::EvaluationFailed, "sintax error", false },
        { "5/0", Kind::EvaluationFailed, "division by 0", false },
        { "exp 100", Kind::Fault, "Floating point overflow", false },
        { "(-2)^(1/10000000000000000000)", Kind::Fault, "Invalid floating point operation", false },
    };
    for (const EntryRow& row : rows) {
        // Each row gets its own state, because an entry can show a message left by the one before.
        EvaluatorState state;
        state.AngleFactor = kDegreesFactor;
        const EntryOutcome out = EvaluateEntryText(state, row.text);
        EXPECT_EQ(out.kind, row.kind) << row.text;
        EXPECT_EQ(out.ResultLine, row.line) << row.text;
        EXPECT_EQ(out.Beep(), row.beep) << row.text;
    }
}

// One state serves all the entries here, so their order matters: every empty entry repeats the
// message of the evaluation just before it.
TEST(EntryText, StateCarriesFromOneEntryToTheNext)
{
    EvaluatorState state;
    state.AngleFactor = kDegreesFactor;
    EXPECT_EQ(EvaluateEntryText(state, "sqrt(-4)").ResultLine, "out of range");
    // An empty entry shows the message the previous evaluation left.
    const EntryOutcome empty = EvaluateEntryText(state, "");
    EXPECT_EQ(empty.kind, Kind::PreparationFailed);
    EXPECT_EQ(empty.ResultLine, "out of range");
    EXPECT_TRUE(empty.Beep());

    // Success clears the message, so the next empty entry has nothing to show. It still leaves
    // ResultValue at 9, which means a blank line does not say that the last result is gone.
    EXPECT_EQ(EvaluateEntryText(state, "9").ResultLine, "9");
    EXPECT_EQ(EvaluateEntryText(state, "").ResultLine, "");
    EXPECT_EQ(state.ResultValue, 9.0L);
}

// The same state is reused with another factor, which takes effect at the next entry. The radian
// line ends in 7410 because pi is narrowed to float before it is formatted.
TEST(EntryText, AngleUnitComesFromTheState)
{
    EvaluatorState state;
    state.AngleFactor = kRadiansFactor;
    EXPECT_EQ(EvaluateEntryText(state, "arccos(-1)").ResultLine, "3.1415927410");
    state.AngleFactor = kDegreesFactor;
    EXPECT_EQ(EvaluateEntryText(state, "arccos(-1)").ResultLine, "180");
}

} // namespace
} // namespace quadrivia
