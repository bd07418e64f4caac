// The coefficients' spinners as numbers: the steps of a click and of a held button, the ends of
// the range, and zero without a sign.
#include "solver/coefficient_stepper.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quadrivia
{
namespace
{

// Steps upwards without a Release in between, as a held button does, so the click count keeps
// growing. Steps that move nothing leave no text in the result.
std::vector<std::string> HoldUp(CoefficientStepper& s, Coefficient which, int steps)
{
    std::vector<std::string> texts;
    for (int i = 0; i < steps; ++i) {
        if (s.Step(which, +1)) {
            texts.push_back(s.EditText(which));
        }
    }
    return texts;
}

// Positions are whole hundredths: -200 stands for -2.00.
TEST(CoefficientStepper, StartsAtOneMinusTwoMinusThree)
{
    const CoefficientStepper s;
    EXPECT_EQ(s.Position(Coefficient::A), 100);
    EXPECT_EQ(s.Position(Coefficient::B), -200);
    EXPECT_EQ(s.Position(Coefficient::C), -300);
    EXPECT_EQ(s.CoeffA(), 1.0f);
    EXPECT_EQ(s.CoeffB(), -2.0f);
    EXPECT_EQ(s.CoeffC(), -3.0f);
    EXPECT_EQ(s.EditText(Coefficient::B), "-2.00");
    EXPECT_EQ(s.ClickCount(), 0);
}

// The first ten steps go from 100 to 110 by 1, and the next three go by 5 to 125.
TEST(CoefficientStepper, HeldButtonMovesTenHundredthsThenFiveAtATime)
{
    CoefficientStepper s;
    EXPECT_EQ(HoldUp(s, Coefficient::A, 13),
        (std::vector<std::string> { "1.01", "1.02", "1.03", "1.04", "1.05", "1.06", "1.07", "1.08", "1.09",
            "1.10", "1.15", "1.20", "1.25" }));
    EXPECT_EQ(s.CoeffA(), CoefficientFromPosition(125));
    EXPECT_EQ(s.Increment(Coefficient::A), 5);
    EXPECT_EQ(s.Increment(Coefficient::B), 1) << "only the held button speeds up";
}

// Twelve steps raise B's step size to 5. After Release, C moves by 1 and B's own step size is back
// at 1 as well.
TEST(CoefficientStepper, ReleaseResetsTheCounterAndEveryStepSize)
{
    CoefficientStepper s;
    HoldUp(s, Coefficient::B, 12);
    s.Release();
    EXPECT_EQ(s.ClickCount(), 0);
    ASSERT_TRUE(s.Step(Coefficient::C, +1));
    EXPECT_EQ(s.Position(Coefficient::C), -299);
    EXPECT_EQ(s.Increment(Coefficient::B), 1);
}

// Release after every click keeps the count from reaching ten, so ten clicks move 100 to 90 and
// the step size stays 1.
TEST(CoefficientStepper, TenSeparateClicksMoveExactlyATenth)
{
    CoefficientStepper s;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(s.Step(Coefficient::A, -1));
        s.Release();
    }
    EXPECT_EQ(s.EditText(Coefficient::A), "0.90");
}

TEST(CoefficientStepper, TheEndOfTheRangeStopsTheStepAndThenNothingHappens)
{
    CoefficientStepper s;
    // Single released clicks move by 1, so the loop ends exactly at 588.
    while (s.Position(Coefficient::A) < 588) {
        ASSERT_TRUE(s.Step(Coefficient::A, +1));
        s.Release();
    }
    // Held from 5.88: ten steps of 0.01 reach 5.98 with the step size raised to 5.
    HoldUp(s, Coefficient::A, 10);
    ASSERT_EQ(s.Position(Coefficient::A), 598);
    ASSERT_EQ(s.Increment(Coefficient::A), 5);
    // Five more would be 603. The step stops at 600 and still returns true, because the position
    // moved by 2.
    EXPECT_TRUE(s.Step(Coefficient::A, +1));
    EXPECT_EQ(s.Position(Coefficient::A), 600);
    EXPECT_EQ(s.EditText(Coefficient::A), "6.00");
    const int clicks = s.ClickCount();
    EXPECT_FALSE(s.Step(Coefficient::A, +1));
    EXPECT_EQ(s.ClickCount(), clicks) << "a step that moves nothing is not a click";
    EXPECT_EQ(s.Position(Coefficient::A), 600);
    EXPECT_EQ(s.CoeffA(), 6.0f);
}

TEST(CoefficientStepper, LowerEndAlsoHolds)
{
    CoefficientStepper s;
    // Ten steps reach -310 and 58 steps of 5 reach -600. The remaining calls move nothing.
    for (int i = 0; i < 200; ++i) {
        s.Step(Coefficient::C, -1);
    }
    EXPECT_EQ(s.Position(Coefficient::C), -600);
    EXPECT_EQ(s.EditText(Coefficient::C), "-6.00");
    EXPECT_FALSE(s.StepBy(Coefficient::C, -1, 5));
}

TEST(CoefficientStepper, ZeroReadsWithoutASign)
{
    CoefficientStepper s;
    for (int i = 0; i < 9; ++i) {
        s.Step(Coefficient::A, -1);
    }
    ASSERT_TRUE(s.Step(Coefficient::A, -1)); // 0.90: tenth step
    s.Release();
    // From 90 the held button goes by 1 to 80, then in 16 steps of 5 exactly to 0.
    while (s.Position(Coefficient::A) > 0) {
        s.Step(Coefficient::A, -1);
    }
    EXPECT_EQ(s.Position(Coefficient::A), 0);
    // The text is what shows a missing sign: 0.0f and -0.0f compare equal, so the check of CoeffA
    // could not tell them apart.
    EXPECT_EQ(s.EditText(Coefficient::A), "0.00");
    EXPECT_EQ(s.CoeffA(), 0.0f);
}

// StepBy takes its size from the caller, so even the first step moves by 5, from -200 to -195.
TEST(CoefficientStepper, PageStepMovesFiveHundredthsAndCountsAsAClick)
{
    CoefficientStepper s;
    ASSERT_TRUE(s.StepBy(Coefficient::B, +1, kFastStep));
    EXPECT_EQ(s.EditText(Coefficient::B), "-1.95");
    EXPECT_EQ(s.ClickCount(), 1);
}

} // namespace
} // namespace quadrivia
