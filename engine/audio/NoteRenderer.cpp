/*
 * Renders one note as samples, block by block. For each block `Generate` makes the wave at the
 * pitch from `Hertz`, then formants and filters colour it. Once all blocks are done, drive,
 * loudness and normalising run over the whole note. Oscillator phases, filters, the random counter
 * and the pitch drift carry on from block to block, so blocks must be made in order, and a second
 * `Render` would not start afresh.
 */
#include "engine/audio/NoteRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {
namespace {

/// Curves are read once for so many samples, a millisecond.
constexpr std::size_t kBlock = 32;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

float SecondsAt(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

// Falls from 1 at phase 0 to -1 at 0.5 and climbs back, so `Sine`, which is built on it, also
// starts at its peak.
float Triangle(float phase) {
    return 4 * std::abs(phase - 0.5F) - 1;
}

/// The first terms of the series, on a triangle wave: within 0.02 % and several times faster than the library's.
float Sine(float phase) {
    const float x = Triangle(phase) * (kTurn / 4);
    const float square = x * x;
    return x * (1 + square * (-1.0F / 6 + square * (1.0F / 120 - square * (1.0F / 5040))));
}

/// With its drop rounded over two samples, which would otherwise fold back as tones that are out of tune.
float Saw(float phase, float step) {
    const float ramp = 2 * phase - 1;
    // Both corrections bring the wave to 0 at the jump. With a step of 0.1, phase 0 gives -1 + 1
    // and a phase just below 1 gives nearly 1 - 1.
    if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

// Two saws half a turn apart: their slopes cancel and the rounded jumps remain. At phase 0.25 this
// is -0.5 - 0.5 = -1, at 0.75 it is 1.
float Square(float phase, float step) {
    return Saw(phase, step) - Saw(phase < 0.5F ? phase + 0.5F : phase - 0.5F, step);
}

template <class Shape>
void Oscillate(std::span<float> block, float& phase, float step, float gain, Shape shape) {
    float at = phase;
    for (float& sample : block) {
        sample += gain * shape(at);
        at += step;
        // One subtraction is enough to stay below 1, because `AddPartial` lets through only steps
        // under 0.5.
        if (at >= 1) at -= 1;
    }
    phase = at;
}

}  // namespace

NoteRenderer::NoteRenderer(const SoundLayer& layer, float pitch, float transpose, std::uint32_t seed)
    : _layer(layer),
      _pitch(pitch),
      _transpose(transpose),
      _noise(seed),
      _phases(layer.partials.size()),
      _formants(layer.formants.size()),
      _filters(layer.filters.size()) {
    // Partials that start in step would add up to a spike.
    for (float& phase : _phases) phase = std::abs(Noise()) / 2;
}

std::vector<float> NoteRenderer::Render(float seconds) {
    // Rounded up to whole blocks, since the block code works on exactly `kBlock` samples: a note
    // of 100 samples gets 4 blocks, or 128.
    const auto blocks = static_cast<std::size_t>(std::ceil(seconds * kSampleRate / kBlock));
    std::vector<float> samples(blocks * kBlock);
    for (std::size_t start = 0; start < samples.size(); start += kBlock) {
        const std::span<float> block(&samples[start], kBlock);
        const float time = SecondsAt(start);
        Generate(block, time);
        if (!_formants.empty()) ApplyFormants(block, time);
        // Filters run in series, each on the output of the one before, so their order in the
        // recipe can matter.
        for (std::size_t index = 0; index < _filters.size(); ++index) {
            const SoundFilter& filter = _layer.filters[index];
            _filters[index].Tune(filter.hz.Evaluate(time) * _transpose, filter.q);
            _filters[index].Process(filter.kind, block);
        }
    }
    // Drive comes before loudness, so that a fading note does not lose its distortion. Normalising
    // comes last, because both steps change the peak.
    Saturate(samples, _layer.drive);
    Shape(samples, seconds);
    Normalize(samples);
    return samples;
}

float NoteRenderer::Noise() {
    // A counter, scrambled: unlike a generator from the library it is the same everywhere, and far quicker.
    constexpr std::uint32_t kStride = 0x9E3779B9;
    constexpr std::uint32_t kScramble = 0x85EBCA6B;
    constexpr unsigned kHalf = 16;
    // Only the stride is added to the stored counter; the scrambling works on a copy. The sum
    // wraps around, which is well defined for unsigned numbers.
    std::uint32_t bits = _noise += kStride;
    bits = (bits ^ (bits >> kHalf)) * kScramble;
    bits = (bits ^ (bits >> kHalf)) * kScramble;
    // The result lies between -1 and 1.
    return static_cast<float>(static_cast<std::int32_t>(bits)) /
           static_cast<float>(std::numeric_limits<std::int32_t>::max());
}

float NoteRenderer::Hertz(float time) {
    // `_strayed` begins at 1, so the first call already picks a target and drifts towards it from
    // 0, the true pitch.
    if (_strayed >= 1) {
        _strayFrom = std::exchange(_strayTo, Noise());
        _strayed = 0;
    }
    // Advances by one block, so this must be called once per block. With `jitter.x` at 5, a new
    // target comes about every 0.2 seconds.
    _strayed += _layer.jitter.x * SecondsAt(kBlock);
    const float stray = _layer.jitter.y * Lerp(_strayFrom, _strayTo, _strayed);
    const float vibrato = _layer.vibrato.y * std::sin(kTurn * _layer.vibrato.x * time);
    // Without a pitch curve, `_pitch` alone gives the frequency.
    const float own = _layer.pitch.Keys().empty() ? 1 : _layer.pitch.Evaluate(time);
    // Stray and vibrato are shares of the frequency: a `vibrato.y` of 0.01 moves 200 Hz between
    // 198 and 202.
    return own * _pitch * _transpose * (1 + stray + vibrato);
}

void NoteRenderer::Generate(std::span<float> block, float time) {
    if (_layer.wave == Wave::Noise) {
        for (float& sample : block) sample = Noise();
        return;
    }
    const float step = Hertz(time) / kSampleRate;
    if (_layer.wave == Wave::Crackle) {
        // The chance of a click per sample equals `step`, so a pitch of 50 Hz gives about 50
        // clicks a second, at random times and strengths.
        for (float& sample : block) sample = std::abs(Noise()) < step ? Noise() : 0;
        return;
    }
    for (std::size_t index = 0; index < _phases.size(); ++index) {
        // In a partial, `x` multiplies the frequency and `y` is the strength: 2 and 0.5 add the
        // octave at half level.
        AddPartial(block, _phases[index], step * _layer.partials[index].x, _layer.partials[index].y);
    }
    if (_layer.breath > 0) {
        for (float& sample : block) sample += _layer.breath * Noise();
    }
}

void NoteRenderer::AddPartial(std::span<float> block, float& phase, float step, float gain) const {
    // At half the sample rate or more, a tone would fold back as a wrong, lower one. With a base
    // step of 0.06, partial 8 (0.48) sounds and partial 9 (0.54) is left out.
    if (step <= 0 || step >= 0.5F) return;
    // The wave is chosen once per block, which keeps the switch out of the loop over samples.
    const auto add = [&](auto shape) { Oscillate(block, phase, step, gain, shape); };
    switch (_layer.wave) {
        case Wave::Sine: return add([](float at) { return Sine(at); });
        case Wave::Triangle: return add([](float at) { return Triangle(at); });
        case Wave::Saw: return add([step](float at) { return Saw(at, step); });
        case Wave::Square: return add([step](float at) { return Square(at, step); });
        case Wave::Noise:
        case Wave::Crackle: break;
    }
}

void NoteRenderer::ApplyFormants(std::span<float> block, float time) {
    constexpr float kSharpness = 6;
    // So much of the bare wave passes too: without its lowest tones a voice sounds like a telephone.
    constexpr float kChest = 0.1F;
    // Alternate signs keep neighbours from cancelling in the valley between them.
    constexpr float kNextGain = -0.8F;

    // The formants work side by side, each on this copy of the bare wave, so it must be taken
    // before the block is scaled down.
    std::array<float, kBlock> source{};
    std::ranges::copy(block, source.begin());
    for (float& sample : block) sample *= _layer.wave == Wave::Noise ? 0 : kChest;
    float gain = 1;
    for (std::size_t index = 0; index < _formants.size(); ++index) {
        std::array<float, kBlock> band = source;
        _formants[index].Tune(_layer.formants[index].Evaluate(time) * _transpose, kSharpness);
        _formants[index].Process(SoundFilter::Kind::BandPass, band);
        for (std::size_t sample = 0; sample < kBlock; ++sample) block[sample] += gain * band[sample];
        // The gains run 1, -0.8, 0.64 and so on.
        gain *= kNextGain;
    }
}

// Multiplies by a loudness worked out once per block and joined by straight lines, which avoids
// steps that would click. `level` starts at 0, so even a note without attack rises over its first
// block.
void NoteRenderer::Shape(std::span<float> samples, float seconds) const {
    float level = 0;
    for (std::size_t start = 0; start < samples.size(); start += kBlock) {
        const float rise = (Loudness(SecondsAt(start + kBlock), seconds) - level) / kBlock;
        for (float& sample : samples.subspan(start, kBlock)) {
            sample *= level;
            level += rise;
        }
    }
}

float NoteRenderer::Loudness(float time, float seconds) const {
    constexpr float kFortyDecibels = 4.6F;  // As a natural logarithm.

    // The block that reaches or passes the note's end aims at 0, and any later sample stays
    // silent.
    if (time >= seconds) return 0;
    float level = _layer.envelope.Keys().empty() ? 1 : _layer.envelope.Evaluate(time);
    if (time < _layer.attack) {
        level *= time / _layer.attack;
    } else if (_layer.decay) {
        // After `decay` seconds exp(-4.6), about 0.01, is left: with an attack of 0.1 and a decay
        // of 1, that is at 1.1 seconds. Without a decay the level holds.
        level *= std::exp(-kFortyDecibels * (time - _layer.attack) / *_layer.decay);
    }
    // Multiplied in as well, so a release that overlaps the attack or decay still ends at 0. With
    // a release of 0.2 and 0.05 seconds left, a quarter remains.
    if (seconds - time < _layer.release) level *= (seconds - time) / _layer.release;
    // The cosine term runs from 0 to 1 and starts at 0, so a `tremolo.y` of 0.5 swings the level
    // between full and half, beginning at full.
    return level * (1 - _layer.tremolo.y * (1 - std::cos(kTurn * _layer.tremolo.x * time)) / 2);
}

}  // namespace Engine
