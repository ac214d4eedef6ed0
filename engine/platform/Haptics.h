#pragma once

#include <cstdint>

#include "engine/core/Event.h"

namespace Engine {

enum class HapticPreset : std::uint8_t {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// A preset, or a constant vibration when that is `None`.
struct Vibration {
    HapticPreset preset = HapticPreset::None;
    float amplitude = 0;
    float frequency = 0;
    float seconds = 0;

    bool operator==(const Vibration&) const = default;
};

/// The vibration motor: `Slot<Haptics>()`. A desktop has none, so what would be felt is only recorded.
class Haptics {
public:
    /// `None` plays nothing.
    void PlayPreset(HapticPreset preset);
    /// Amplitude and frequency are held to 0..1.
    void PlayConstant(float amplitude, float frequency, float seconds);

    /// Vibrations since the launch.
    int Count() const { return _count; }
    const Vibration& Last() const { return _last; }

    /// What a device that cannot play constant vibrations plays in their place.
    HapticPreset fallbackPreset = HapticPreset::None;
    Event<const Vibration&> Played;

private:
    void Play(const Vibration& vibration);

    int _count = 0;
    Vibration _last;
};

}  // namespace Engine
