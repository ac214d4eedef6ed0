/*
 * Reads and sets the times held by the runtime's FrameLoop, which is looked up at each call, so
 * nothing is cached here.
 */
#include "engine/core/Time.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"

namespace Engine::Time {

namespace {

FrameLoop::Times& Times() {
    return Slot<FrameLoop>().times;
}

}  // namespace

float Now() {
    // A float grows coarse with time: past 131072 seconds its steps are 1/64 of a second.
    return static_cast<float>(Times().game);
}

float Delta() {
    return Times().delta;
}

double Real() {
    return Times().real;
}

float RealDelta() {
    return Times().realDelta;
}

std::int64_t FrameCount() {
    return Times().frame;
}

float Scale() {
    return Times().scale;
}

void SetScale(float scale) {
    // The comparison is false for a NaN as well, which thus becomes 0.
    Times().scale = scale > 0 ? scale : 0;
}

void SetTargetFrameRate(int framesPerSecond) {
    Times().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : FrameLoop::kDefaultFrameRate;
}

}  // namespace Engine::Time
