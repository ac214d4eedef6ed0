/*
 * Plays a random clip on a scene object, with volume and pitch drawn from set ranges, and can
 * later remove the source it used. `Play` takes the caller's source, or else a silent one left by
 * an earlier event, and notes it in `_audioSources`. `DestroyCurrentGenerated` looks the object up
 * in that list. Because events share sources, `EventSource::user` records which event took one
 * last.
 */
#include "game/level/audio/SimpleAudioEvent.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace Tarnholt::AudioVibrationSystem::Audio {
namespace {

constexpr THUtility::MinMaxRangeAttribute kPitchRange{0, 2};

/// Apart from the game's random numbers, so that the sound setting does not change a run.
struct SoundRandom : Engine::Random {};

/// A source that an audio event has added, and that any other may take over once it is silent.
struct EventSource : Engine::AudioSource {
    // The event that took this source last. It is only compared, never followed.
    const AudioEvent* user = nullptr;
};

// The cast passes over sources that no audio event added. A doomed one is skipped because it is
// about to go, even if it is silent.
Engine::Ref<EventSource> SilentSourceOn(Engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
        auto* source = dynamic_cast<EventSource*>(component.get());
        if (source && !source->IsPlaying() && !source->IsDoomed()) return source;
    }
    return object.AddComponent<EventSource>();
}

}  // namespace

void SimpleAudioEvent::Describe(Engine::Fields<SimpleAudioEvent>& fields) {
    fields.Base<AudioEvent>();
    fields.Add("clips", &SimpleAudioEvent::_clips);
    fields.Add("loop", &SimpleAudioEvent::_loop);
    fields.Add("volume", &SimpleAudioEvent::_volume);
    fields.Add("pitch", &SimpleAudioEvent::_pitch).With(kPitchRange);
}

void SimpleAudioEvent::Play(Engine::Ref<Engine::SceneObject> triggeringObject,
                            Engine::Ref<Engine::AudioSource> source) {
    if (_clips.empty() || !triggeringObject) return;
    if (!source) {
        const Engine::Ref<EventSource> own = SilentSourceOn(*triggeringObject);
        own->user = this;
        source = own;
    }
    // Keeps at most one entry for an object, the latest, and clears out entries whose source has
    // gone.
    std::erase_if(_audioSources,
                  [&](const LastPlayed& last) { return !last.source || last.object == triggeringObject; });
    _audioSources.push_back({triggeringObject, source});

    auto& random = Engine::Slot<SoundRandom>();
    // The upper end has to be exclusive, as the clip count is one past the last index.
    source->SetClip(_clips[random.Range(0, static_cast<int>(_clips.size()))]);
    source->SetLoop(_loop);
    source->SetVolume(random.Range(_volume.minValue, _volume.maxValue));
    source->SetPitch(random.Range(_pitch.minValue, _pitch.maxValue));
    source->Play();
}

void SimpleAudioEvent::DestroyCurrentGenerated(Engine::Ref<Engine::SceneObject> object) {
    const auto last = std::ranges::find(_audioSources, object, &LastPlayed::object);
    if (last == _audioSources.end()) return;
    const Engine::Ref<Engine::AudioSource> source = last->source;
    _audioSources.erase(last);
    const Engine::Ref<EventSource> shared = source.As<EventSource>();
    // If event A's source fell silent and event B took it over, `user` is B, so A drops its entry
    // and leaves B's sound playing. A source that the caller gave to `Play` is destroyed too,
    // unless it is an `EventSource` with another user.
    if (source && (!shared || shared->user == this)) source->Destroy();
}

void SimpleAudioEvent::Check(const Engine::Reader& reader) {
    if (!kPitchRange.Allows(_pitch)) reader.At("pitch").Fail("must lie between 0 and 2");
}

}  // namespace Tarnholt::AudioVibrationSystem::Audio
