/*
 * Checks a sound's recipe after loading and turns it into samples on request. `Describe` ties the
 * file's keys to the members, then `OnLoad` tests the clip's own values and passes each layer to
 * `Validate`. If that adds no problem, the clip goes to `AudioOutput`, whose device calls back
 * into `Samples` to synthesise it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Score.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

constexpr float kShortestSeconds = 0.01F;
constexpr float kLongestSeconds = 300;

// NaN fails the first comparison, so it is refused like zero, a negative number or anything above
// 300.
bool IsDuration(float seconds) {
    return seconds > 0 && seconds <= kLongestSeconds;
}

void Validate(const SoundLayer& layer, float clipLength, const Reader& reader) {
    // The last key marks the envelope's end. With fewer than two keys it has no duration to check.
    const bool envelopeFits = layer.envelope.Keys().size() < 2 || IsDuration(layer.envelope.Keys().back().x);
    // A missing `length` or `decay` is allowed: `value_or(1)` puts in a duration that passes.
    if (!IsDuration(layer.length.value_or(1)) || !IsDuration(layer.decay.value_or(1)) || !IsDuration(layer.step) ||
        !IsDuration(layer.release) || !IsDuration(layer.attack) || !envelopeFits) {
        reader.Fail("attack, decay, release, envelope, length and step must last more than 0 and at most 300 seconds");
    }
    // Noise has no frequency. Every other wave needs one, from the layer's own curve or from its
    // notes.
    if (layer.wave != Wave::Noise && layer.pitch.Keys().empty() && layer.notes.empty()) {
        reader.Fail("needs a pitch or notes");
    }
    if (std::ranges::any_of(layer.filters, [](const SoundFilter& filter) { return filter.q <= 0; })) {
        reader.At("filters").Fail("q must be above 0");
    }
    try {
        // The end is excluded: in a clip of 2 seconds a note may start at 1.99 but not at 2.
        const auto outside = [&](const Note& note) { return note.start < 0 || note.start >= clipLength; };
        if (std::ranges::any_of(ReadScore(layer), outside)) reader.Fail("a note starts outside the clip's length");
    } catch (const std::invalid_argument& error) {
        reader.At("notes").Fail(error.what());
    }
}

}  // namespace

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Add("length", &AudioClip::length).Required();
    fields.Add("loop", &AudioClip::loop);
    fields.Add("peak", &AudioClip::peak);
    fields.Add("drive", &AudioClip::drive);
    fields.Add("transpose", &AudioClip::transpose);
    fields.Add("seed", &AudioClip::seed);
    fields.Add("reverb", &AudioClip::reverb);
    fields.Add("reverbSeconds", &AudioClip::reverbSeconds);
    fields.Add("voices", &AudioClip::_voices);
    fields.Add("layers", &AudioClip::layers).Required();
}

std::vector<float> AudioClip::Samples() const {
    return Synthesize(*this);
}

void AudioClip::OnLoad(const Reader& reader) {
    // Compared again at the end, so that one faulty value found here is enough to keep the clip
    // from being synthesised.
    const std::size_t problems = reader.ProblemCount();
    if (length < kShortestSeconds || !IsDuration(length)) reader.At("length").Expected("0.01 to 300 seconds", length);
    if (!IsDuration(reverbSeconds)) reader.At("reverbSeconds").Expected("up to 300 seconds", reverbSeconds);
    if (peak <= 0 || peak > 1) reader.At("peak").Expected("a level above 0, up to 1", peak);
    if (_voices < 1) reader.At("voices").Expected("1 or more", _voices);
    const Reader place = reader.At("layers");
    for (std::size_t index = 0; index < layers.size(); ++index) Validate(layers[index], length, place.At(index));

    if (reader.ProblemCount() == problems) Slot<AudioOutput>().Prepare(*this);
}

}  // namespace Engine
