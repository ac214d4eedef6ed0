#pragma once

#include <span>

#include "engine/audio/Recipe.h"

// The small tools of the synthesiser.
namespace Engine {

/// A two-pole filter that stays stable while its frequency sweeps.
class SweptFilter {
public:
    void Tune(float hertz, float q);
    /// A band pass has a gain of 1 at its centre.
    void Process(SoundFilter::Kind kind, std::span<float> samples);

private:
    float _slope = 0;
    float _damping = 0;
    float _band = 0;
    float _low = 0;
};

/// Scales the samples so that the largest is `peak`. Silence stays silent.
void Normalize(std::span<float> samples, float peak = 1);
/// Rounds off the peaks of normalised samples: a drive of 1 warms them and 10 tears them. 0 does nothing.
void Saturate(std::span<float> samples, float drive);
/// Takes out the offset and the rumble below hearing.
void BlockOffset(std::span<float> samples);
/// Replaces the samples with their echoes in a room, which fall by 60 dB in so many seconds.
void Reverberate(std::span<float> samples, float seconds);

}  // namespace Engine
