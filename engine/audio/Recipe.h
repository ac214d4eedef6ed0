#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Curve.h"

// What a sound is made of. docs/sound.md explains each field.
namespace Engine {

inline constexpr int kSampleRate = 32000;

enum class Wave : std::uint8_t { Noise, Crackle, Sine, Triangle, Saw, Square };

struct SoundFilter {
    enum class Kind : std::uint8_t { LowPass, HighPass, BandPass };

    static void Describe(Fields<SoundFilter>& fields);

    Kind kind = Kind::LowPass;
    Curve hz;
    float q = 0.7F;
};

struct SoundLayer {
    static void Describe(Fields<SoundLayer>& fields);

    Wave wave = Wave::Noise;
    Curve pitch;
    /// Each a multiple of the pitch and a gain.
    std::vector<Vec2> partials{{1, 1}};
    // Each a rate and a depth.
    Vec2 vibrato{0};
    Vec2 jitter{0};
    Vec2 tremolo{0};
    float breath = 0;
    std::vector<Curve> formants;
    std::vector<SoundFilter> filters;
    float drive = 0;

    float attack = 0.001F;
    std::optional<float> decay;
    float release = 0.01F;
    Curve envelope;
    std::optional<float> length;

    float gain = 1;
    float wet = 1;
    std::vector<float> at{0};
    std::vector<std::string> notes;
    float step = 0.25F;
    int repeat = 1;
};

struct Recipe {
    float length = 0;
    bool loop = false;
    float peak = 0.8F;
    float drive = 0;
    float transpose = 1;
    int seed = 1;
    float reverb = 0;
    float reverbSeconds = 0.8F;
    std::vector<SoundLayer> layers;
};

}  // namespace Engine
