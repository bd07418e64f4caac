#include "solver/coefficient_stepper.h"

#include <algorithm>

namespace quadrivia
{

CoefficientStepper::CoefficientStepper()
{
    CoeffA = CoefficientFromPosition(m_position[0]);
    CoeffB = CoefficientFromPosition(m_position[1]);
    CoeffC = CoefficientFromPosition(m_position[2]);
}

float CoefficientStepper::Value(Coefficient which) const
{
    switch (which) {
    case Coefficient::A:
        return CoeffA;
    case Coefficient::B:
        return CoeffB;
    case Coefficient::C:
        return CoeffC;
    }
    return 0.0f;
}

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
    const float value = CoefficientFromPosition(to);
    switch (which) {
    case Coefficient::A:
        CoeffA = value;
        break;
    case Coefficient::B:
        CoeffB = value;
        break;
    case Coefficient::C:
        CoeffC = value;
        break;
    }
    ++ClickCount;
    if (ClickCount >= kStepsBeforeFastStep) {
        m_increment[i] = kFastStep;
    }
    return true;
}

void CoefficientStepper::Release()
{
    ClickCount = 0;
    m_increment = { 1, 1, 1 };
}

} // namespace quadrivia
