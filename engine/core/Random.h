#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace Engine {

/// Repeatable random numbers. `Slot<Random>()` is the game's, seeded at launch; what is only seen or heard keeps one of
/// its own, so that a run is the same with and without a picture.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _generator(seed) {}

    /// From `min` up to, but not including, `max`; `min` when they are equal. The bounds may come in either order.
    int Range(int min, int max);
    /// Between the two bounds, in either order.
    float Range(float min, float max);
    /// From 0 up to, but not including, 1.
    float Unit();
    Vec3 OnUnitSphere();

private:
    std::mt19937_64 _generator;
};

int RandomRange(int min, int max);
float RandomRange(float min, float max);

}  // namespace Engine
