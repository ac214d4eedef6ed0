/*
 * Ties the keys of a recipe's filters and layers to their members, so that the asset loader can
 * fill them. It sets no limits on the values: ranges and combinations are checked by `AudioClip`
 * once the clip has loaded.
 */
#include "engine/audio/Recipe.h"

#include "engine/assets/Fields.h"

namespace Engine {

void SoundFilter::Describe(Fields<SoundFilter>& fields) {
    fields.Add("kind", &SoundFilter::kind);
    // The one key here that must be given, as a filter has no use without a frequency.
    fields.Add("hz", &SoundFilter::hz).Required();
    fields.Add("q", &SoundFilter::q);
}

void SoundLayer::Describe(Fields<SoundLayer>& fields) {
    fields.Add("wave", &SoundLayer::wave);
    // Not required by itself, because noise needs no pitch and other waves may take theirs from
    // `notes`.
    fields.Add("pitch", &SoundLayer::pitch);
    fields.Add("partials", &SoundLayer::partials);
    fields.Add("vibrato", &SoundLayer::vibrato);
    fields.Add("jitter", &SoundLayer::jitter);
    fields.Add("tremolo", &SoundLayer::tremolo);
    fields.Add("breath", &SoundLayer::breath);
    fields.Add("formants", &SoundLayer::formants);
    fields.Add("filters", &SoundLayer::filters);
    fields.Add("drive", &SoundLayer::drive);
    fields.Add("attack", &SoundLayer::attack);
    fields.Add("decay", &SoundLayer::decay);
    fields.Add("release", &SoundLayer::release);
    fields.Add("envelope", &SoundLayer::envelope);
    fields.Add("length", &SoundLayer::length);
    fields.Add("gain", &SoundLayer::gain);
    fields.Add("wet", &SoundLayer::wet);
    fields.Add("at", &SoundLayer::at);
    fields.Add("notes", &SoundLayer::notes);
    fields.Add("step", &SoundLayer::step);
    fields.Add("repeat", &SoundLayer::repeat);
}

}  // namespace Engine
