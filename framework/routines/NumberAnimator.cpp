#include "framework/routines/NumberAnimator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace Utilities {

std::string NumberAnimator::DefaultFormatter(int value) {
    return Engine::Format("{0:n0}", value);
}

void NumberAnimator::InitializeValue(int value) {
    _value = value;
    _setText(_textFormatter(value));
}

void NumberAnimator::UpdateValue(int value) {
    _from = _value;
    _to = value;
    _progress = 0;
    _animate = true;
}

void NumberAnimator::Tick(float deltaTime) {
    if (!_animate) return;
    // Not-a-number, from a duration of 0, ends the count too.
    _animate = _progress < 1;
    if (!_animate) return InitializeValue(_to);

    // Halves go to the even neighbour. The nearest float to a large int may lie beyond the ints.
    const double rounded = std::nearbyint(Engine::Lerp(static_cast<float>(_from), static_cast<float>(_to), _progress));
    using Limits = std::numeric_limits<int>;
    InitializeValue(static_cast<int>(std::clamp<double>(rounded, Limits::min(), Limits::max())));
    _progress += deltaTime / _duration;
}

}  // namespace Utilities
