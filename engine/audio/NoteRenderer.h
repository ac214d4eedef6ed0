#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/Recipe.h"
#include "engine/audio/Signal.h"

namespace Engine {

/// Synthesises one note of a layer: wave, formants, filters, drive, then loudness.
class NoteRenderer {
public:
    /// `pitch` multiplies the layer's own; `transpose` multiplies every frequency, the filters' too.
    NoteRenderer(const SoundLayer& layer, float pitch, float transpose, std::uint32_t seed);

    /// With a peak of 1. It starts and ends in silence.
    std::vector<float> Render(float seconds);

private:
    float Noise();
    float Hertz(float time);
    void Generate(std::span<float> block, float time);
    void AddPartial(std::span<float> block, float& phase, float step, float gain) const;
    void ApplyFormants(std::span<float> block, float time);
    void Shape(std::span<float> samples, float seconds) const;
    float Loudness(float time, float seconds) const;

    const SoundLayer& _layer;
    float _pitch;
    float _transpose;
    std::uint32_t _noise;
    std::vector<float> _phases;
    std::vector<SweptFilter> _formants;
    std::vector<SweptFilter> _filters;
    // The pitch strays from one random value to the next.
    float _strayFrom = 0;
    float _strayTo = 0;
    float _strayed = 1;
};

}  // namespace Engine
