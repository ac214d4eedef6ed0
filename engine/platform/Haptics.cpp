/*
 * Turns preset and constant requests into one `Vibration` value, recorded and then raised as an
 * event.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>

namespace Engine {

void Haptics::PlayPreset(HapticPreset preset) {
    if (preset != HapticPreset::None) Play({.preset = preset});
}

void Haptics::PlayConstant(float amplitude, float frequency, float seconds) {
    Play({.amplitude = std::clamp(amplitude, 0.0F, 1.0F),
          .frequency = std::clamp(frequency, 0.0F, 1.0F),
          .seconds = std::max(seconds, 0.0F)});
}

void Haptics::Play(const Vibration& vibration) {
    // Recorded before raising, so that a handler already finds this vibration in `Count` and
    // `Last`.
    ++_count;
    _last = vibration;
    Played.Raise(vibration);
}

}  // namespace Engine
