/*
 * Filters, levels, distorts and echoes blocks of samples in place. Saturate relies on Normalize to
 * set the level that its curve works from, while Reverberate chains several passes of Diffuse
 * before a network of four Delay lines. SweptFilter keeps its state between calls, so a sound can
 * be processed in pieces with a new Tune before each; the free functions start afresh every time.
 */
#include "engine/audio/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Added within feedback loops: a processor slows to a crawl on the tiny numbers that they would decay to.
constexpr float kFloor = 1e-18F;

// A ring in which the next place to write is also the oldest sample. Oldest must therefore be read
// before Push overwrites it, and the length must be at least 1.
class Delay {
public:
    explicit Delay(std::size_t samples) : _samples(samples) {}

    std::size_t Length() const { return _samples.size(); }
    float Oldest() const { return _samples[_place]; }
    void Push(float sample) {
        _samples[_place] = sample;
        if (++_place == _samples.size()) _place = 0;
    }

private:
    std::vector<float> _samples;
    std::size_t _place = 0;
};

/// Smears each sample into a dense burst without colouring it.
void Diffuse(std::span<float> samples, std::size_t length) {
    constexpr float kFeedback = 0.65F;
    Delay delay(length);
    for (float& sample : samples) {
        // An all-pass: the same factor is fed back here and subtracted below, so the echoes
        // thicken while every frequency keeps its strength.
        const float fed = sample + kFeedback * delay.Oldest() + kFloor;
        sample = delay.Oldest() - kFeedback * fed;
        delay.Push(fed);
    }
}

}  // namespace

void SweptFilter::Tune(float hertz, float q) {
    // The tangent below grows without bound towards half the sample rate, 16000 Hz, so the
    // frequency stops at 15040.
    constexpr float kHighest = 0.47F * kSampleRate;
    _slope = std::tan(kPi * std::clamp(hertz, 1.0F, kHighest) / kSampleRate);
    _damping = 1 / q;
}

void SweptFilter::Process(SoundFilter::Kind kind, std::span<float> samples) {
    // Band and low depend on each other within the same sample. This factor solves that loop
    // exactly instead of using the previous sample's values, which keeps the filter stable at high
    // frequencies.
    const float scale = 1 / (1 + _slope * (_slope + _damping));
    float bandState = _band + kFloor;
    float lowState = _low;
    for (float& sample : samples) {
        const float band = (bandState + _slope * (sample - lowState)) * scale;
        const float low = lowState + _slope * band;
        // The states step to the mirror image of the old value about the new output, which is
        // integration by the trapezoidal rule.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        switch (kind) {
            case SoundFilter::Kind::LowPass: sample = low; break;
            // The input is the sum of the high, damped band and low parts, so the high part is
            // what remains.
            case SoundFilter::Kind::HighPass: sample -= _damping * band + low; break;
            case SoundFilter::Kind::BandPass: sample = _damping * band; break;
        }
    }
    _band = bandState;
    _low = lowState;
}

void Normalize(std::span<float> samples, float peak) {
    constexpr float kSilence = 1e-9F;
    float largest = 0;
    for (const float sample : samples) largest = std::max(largest, std::abs(sample));
    // Scaling near-silence would blow up rounding noise, and zero would divide by zero. An empty
    // span also leaves here.
    if (largest < kSilence) return;
    const float scale = peak / largest;
    for (float& sample : samples) sample *= scale;
}

void Saturate(std::span<float> samples, float drive) {
    if (drive <= 0) return;
    Normalize(samples, drive);
    // The result stays below 1 however large the input. A drive of 1 brings the peak to 0.71, and
    // 10 brings it to 0.995 with much of the wave flattened.
    for (float& sample : samples) sample /= std::sqrt(1 + sample * sample);
}

void BlockOffset(std::span<float> samples) {
    constexpr float kCutoffHertz = 20;
    constexpr float kFollow = 2 * kPi * kCutoffHertz / kSampleRate;
    float offset = 0;
    for (float& sample : samples) {
        // The offset follows what is left after the subtraction by about 0.4% a sample, so it
        // learns slow drift and barely reacts to audible tones.
        sample -= offset;
        offset += kFollow * sample + kFloor;
    }
}

void Reverberate(std::span<float> samples, float seconds) {
    // All lengths are primes, so that echoes never pile up on one sample.
    constexpr std::array<std::size_t, 4> kDiffusers{89, 151, 277, 409};
    constexpr std::size_t kLines = 4;
    constexpr float kBrightness = 0.55F;
    constexpr float kSixtyDecibels = 0.001F;
    std::array<Delay, kLines> lines{Delay(887), Delay(1201), Delay(1567), Delay(1999)};

    for (const std::size_t length : kDiffusers) Diffuse(samples, length);

    std::array<float, kLines> gains{};
    std::array<float, kLines> echoes{};
    for (std::size_t line = 0; line < kLines; ++line) {
        // A longer line loses more on each pass, so that all fade at the same pace. For 0.8
        // seconds, the line of 887 samples keeps 0.79 a pass and that of 1999 keeps 0.58.
        gains[line] = std::pow(kSixtyDecibels, static_cast<float>(lines[line].Length()) / (seconds * kSampleRate));
    }
    for (float& sample : samples) {
        float sum = 0;
        for (std::size_t line = 0; line < kLines; ++line) {
            // Moves 55% of the way to the new value, a low pass that makes high tones die sooner
            // than low ones.
            echoes[line] += kBrightness * (gains[line] * lines[line].Oldest() - echoes[line]);
            sum += echoes[line];
        }
        // Each line feeds all the others, and no energy is gained or lost by it.
        for (std::size_t line = 0; line < kLines; ++line) {
            // An echo of 1 in the first line alone gives the lines -0.5, -0.5, -0.5 and 0.5, whose
            // squares again add up to 1.
            lines[line].Push(sample + echoes[(line + 1) % kLines] - sum * 2 / kLines + kFloor);
        }
        sample = sum / 2;
    }
}

}  // namespace Engine
