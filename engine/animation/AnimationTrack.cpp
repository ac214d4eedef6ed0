/*
 * Samples one axis: shifts the time, wraps it if asked, reads the curve or its keys, and scales
 * the result. Before the first key and after the last, Linear and Step hold the end value.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float AnimationAxis::Evaluate(float progress) const {
    const std::vector<Vec2>& keys = curve.Keys();
    if (keys.size() == 1) return factor * keys.front().y;

    float time = progress - shift;
    // Progress 0.1 with shift 0.3 gives -0.2, which wraps to 0.8.
    if (wraps) time -= std::floor(time);
    if (interpolation == Interpolation::Smooth) return factor * curve.Evaluate(time);

    const auto next = std::ranges::upper_bound(keys, time, {}, [](const Vec2& key) { return key.x; });
    if (next == keys.begin()) return factor * next->y;
    const Vec2& last = *std::prev(next);
    if (next == keys.end() || interpolation == Interpolation::Step) return factor * last.y;
    return factor * Lerp(last.y, next->y, InverseLerp(last.x, next->x, time));
}

}  // namespace Engine
