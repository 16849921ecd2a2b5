/*
 * Binds the delay and duration, and supplies the filter that maps negative, infinite and NaN
 * seconds to 0.
 */
#include "ui/widgets/animations/BaseUIElementAnimation.h"

#include <cmath>

namespace Quorlin::Game {

void BaseUIElementAnimation::Bind(Core::Fields& fields) {
    Component::Bind(fields);
    FIELDS(fields, _delay, _duration);
}

float BaseUIElementAnimation::Clamped(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f; }

}  // namespace Quorlin::Game
