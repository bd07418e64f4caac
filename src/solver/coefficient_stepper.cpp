/*
 * Moves one position within its limits; successful moves, page-sized ones included, feed a click
 * count shared until Release.
 */
#include "solver/coefficient_stepper.h"

#include <algorithm>

namespace quadrivia
{

bool CoefficientStepper::Step(Coefficient which, int direction)
{
    return StepBy(which, direction, m_increment[index(which)]);
}

bool CoefficientStepper::StepBy(Coefficient which, int direction, int positions)
{
    const std::size_t i = index(which);
    const int from = m_position[i];
    const int to = std::clamp(from + (direction > 0 ? positions : -positions), kMinPosition, kMaxPosition);
    if (to == from) {
        return false;
    }
    m_position[i] = static_cast<std::int16_t>(to);
    ++m_clickCount;
    // The tenth move itself still used the old size; only this button's next Step moves five.
    if (m_clickCount >= kStepsBeforeFastStep) {
        m_increment[i] = kFastStep;
    }
    return true;
}

void CoefficientStepper::Release()
{
    // Were the count kept, the very next move would make its button fast again.
    m_clickCount = 0;
    m_increment = { 1, 1, 1 };
}

} // namespace quadrivia
