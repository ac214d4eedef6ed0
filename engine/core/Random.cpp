/*
 * Draws numbers from a 64-bit Mersenne Twister, turning its raw output into ranges and directions
 * by its own arithmetic. The float draws all go through `Unit`, and the free functions advance the
 * generator in the runtime's slot, so the order of calls decides what each caller gets.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <numbers>

#include "engine/core/Runtime.h"

// The standard distributions differ between libraries, and a seed must give the same run everywhere.
namespace Engine {

int Random::Range(int min, int max) {
    // Widened first, as the span from the lowest to the highest int overflows 32 bits. `Range(5,
    // 2)` has span -3 and offsets 0 to 2, so it gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto offset = static_cast<std::int64_t>(_generator() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Unit();
}

float Random::Unit() {
    constexpr int kBits = std::numeric_limits<float>::digits;
    // Keeps the top 24 bits, which a float holds exactly; the largest result is (2^24 - 1) / 2^24,
    // so rounding cannot reach 1.
    return static_cast<float>(_generator() >> (std::mt19937_64::word_size - kBits)) / (1 << kBits);
}

Vec3 Random::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height does not crowd the
    // poles.
    const float height = Range(-1.0F, 1.0F);
    const float angle = Range(0.0F, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

int RandomRange(int min, int max) {
    return Slot<Random>().Range(min, max);
}

float RandomRange(float min, float max) {
    return Slot<Random>().Range(min, max);
}

}  // namespace Engine
