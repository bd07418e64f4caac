#pragma once
// The three coefficient spin buttons without their widgets: positions in hundredths, the
// coefficients they set, the step sizes and the one click counter the three buttons share.
// Holding a button down accelerates it: after its tenth step it moves five positions at a
// time, until the mouse button is released over any of the three.
#include "solver/solution_texts.h"

#include <array>
#include <cstdint>
#include <string>

namespace quadrivia
{

enum class Coefficient : std::size_t { A = 0, B = 1, C = 2 };

inline constexpr int kStepsBeforeFastStep = 10;
inline constexpr int kFastStep = 5;

class CoefficientStepper
{
public:
    // Positions 100, −200 and −300: a = 1, b = −2, c = −3.
    CoefficientStepper() = default;

    // One step of the button's current step size up (direction > 0) or down, stopping at the
    // end of the range. True when the position moved, and only then is the click counted,
    // the coefficient set and the step size possibly raised: a step at the end of the range
    // changes nothing at all.
    bool Step(Coefficient which, int direction);
    // The same with a step size of its own (the page keys move 0.05 at once).
    bool StepBy(Coefficient which, int direction, int positions);

    // The mouse button went up over any spin button: the counter and all step sizes reset.
    void Release();

    std::int16_t Position(Coefficient which) const { return m_position[index(which)]; }
    int Increment(Coefficient which) const { return m_increment[index(which)]; }
    // The coefficient the position stands for, as the text and plot read it.
    float Value(Coefficient which) const { return CoefficientFromPosition(Position(which)); }
    // The two-decimal text of the edit beside the button.
    std::string EditText(Coefficient which) const { return CoefficientEditText(Position(which)); }

    // The coefficients and the shared counter, named as the main window knows them.
    float CoeffA() const { return Value(Coefficient::A); }
    float CoeffB() const { return Value(Coefficient::B); }
    float CoeffC() const { return Value(Coefficient::C); }
    std::int32_t ClickCount() const { return m_clickCount; }

private:
    static std::size_t index(Coefficient which) { return static_cast<std::size_t>(which); }

    std::array<std::int16_t, 3> m_position { 100, -200, -300 };
    std::array<int, 3> m_increment { 1, 1, 1 };
    std::int32_t m_clickCount = 0;
};

} // namespace quadrivia
