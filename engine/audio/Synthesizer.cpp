/*
 * Renders a recipe by summing its layers and then treating the whole mix. AddLayer adds each note
 * to a dry and a wet sum of equal length; Synthesize echoes the wet one, joins the two, removes
 * the offset, and folds or fades the end. Saturation and the final scaling depend on the loudest
 * sample, so they come after the steps that add samples together.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/NoteRenderer.h"
#include "engine/audio/Score.h"
#include "engine/audio/Signal.h"

namespace Engine {
namespace {

std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// The first rule that applies wins: the layer's own length, the held time plus release, the
// envelope's last key, then the decay. An attack of 0.001 and a decay of 0.5 give 0.701 seconds.
float SecondsOf(const Note& note, const SoundLayer& layer, const Recipe& recipe) {
    constexpr float kDecaysToSilence = 1.4F;

    if (layer.length) return *layer.length;
    if (note.held) return *note.held + layer.release;
    if (layer.envelope.Keys().size() > 1) return layer.envelope.Keys().back().x;
    return layer.decay ? layer.attack + kDecaysToSilence * *layer.decay : recipe.length;
}

/// The sum of all notes, and of their shares that go to the reverb.
struct Mix {
    void Add(const std::vector<float>& note, std::size_t start, float gain, float wetGain) {
        // A note may ring past the recipe's end. The sums grow for it, and Synthesize later cuts
        // or folds the excess.
        if (dry.size() < start + note.size()) Resize(start + note.size());
        for (std::size_t index = 0; index < note.size(); ++index) {
            dry[start + index] += gain * note[index];
            wet[start + index] += wetGain * note[index];
        }
    }
    void Resize(std::size_t size) {
        dry.resize(size);
        wet.resize(size);
    }

    std::vector<float> dry;
    std::vector<float> wet;
};

void AddLayer(Mix& mix, const SoundLayer& layer, const Recipe& recipe, std::uint32_t& seed) {
    // A tune has few different notes: each is rendered once.
    std::map<std::pair<float, float>, std::vector<float>> rendered;
    for (const Note& note : ReadScore(layer)) {
        const float seconds = SecondsOf(note, layer, recipe);
        // The note's gain is not part of the key, because it is applied while mixing: a soft and a
        // full hit share one rendering.
        std::vector<float>& samples = rendered[{note.pitch, seconds}];
        // The seed runs on through all layers, so each rendering gets its own.
        if (samples.empty()) samples = NoteRenderer(layer, note.pitch, recipe.transpose, ++seed).Render(seconds);
        const float gain = layer.gain * note.gain;
        mix.Add(samples, SampleAt(note.start), gain, gain * layer.wet * recipe.reverb);
    }
}

void FadeOut(std::vector<float>& samples) {
    constexpr std::size_t kFadedShare = 5;
    const std::size_t count = samples.size() / kFadedShare;
    // Counts back from the last sample, which becomes 0. Of 32000 samples the last 6400 fade;
    // fewer than 5 stay as they are.
    for (std::size_t left = 0; left < count; ++left) {
        samples[samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(count);
    }
}

}  // namespace

std::vector<float> Synthesize(const Recipe& recipe) {
    // Recipes with neighbouring seeds share no note seed as long as each renders at most 1000
    // notes.
    constexpr std::uint32_t kSeedsPerRecipe = 1000;
    constexpr float kSettlingSeconds = 0.1F;

    const std::size_t length = SampleAt(recipe.length);
    Mix mix;
    mix.Resize(length);
    auto seed = static_cast<std::uint32_t>(recipe.seed) * kSeedsPerRecipe;
    for (const SoundLayer& layer : recipe.layers) AddLayer(mix, layer, recipe, seed);

    const std::size_t tail = SampleAt(kSettlingSeconds + (recipe.reverb > 0 ? recipe.reverbSeconds : 0));
    // A loop gets extra room for echoes and filters to die away in. Other sounds are cut to length
    // here, before the reverb runs.
    mix.Resize(recipe.loop ? mix.dry.size() + tail : length);
    std::vector<float> samples = std::move(mix.dry);
    if (recipe.reverb > 0) {
        Reverberate(mix.wet, recipe.reverbSeconds);
        std::ranges::transform(samples, mix.wet, samples.begin(), std::plus());
    }
    BlockOffset(samples);

    // An overhang longer than the loop wraps more than once: with a length of 32000, sample 70000
    // lands on 6000. Without a loop there is nothing past the length.
    for (std::size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
    Saturate(samples, recipe.drive);
    if (!recipe.loop) FadeOut(samples);
    // Comes last because saturation and the fade both change the peak.
    Normalize(samples, recipe.peak);
    return samples;
}

}  // namespace Engine
