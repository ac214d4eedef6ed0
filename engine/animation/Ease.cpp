/*
 * Shapes a progress from 0 to 1 by building curves from slow-starting ones, which `Out` mirrors
 * and `InOut` joins to their mirror image.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float Quad(float t) {
    return t * t;
}
float Back(float t) {
    constexpr float kPull = 1.7F;  // Overshoots by a tenth.
    return t * t * ((kPull + 1) * t - kPull);
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
// With `Sine`, 0.25 gives Sine(0.5) / 2, about 0.146, and 0.75 gives 1 less that, about 0.854.
float InOut(float (*in)(float), float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::OutBack: return Out(Back, t);
    }
    return t;
}

}  // namespace Engine
