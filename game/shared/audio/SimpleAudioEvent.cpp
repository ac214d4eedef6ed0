#include "game/shared/audio/SimpleAudioEvent.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace Tarnholt::AudioVibrationSystem::Audio {
namespace {

constexpr THUtility::MinMaxRangeAttribute kPitchRange{0, 2};
/// The fewest objects remembered before those gone are swept out. After a sweep, the next comes when the objects
/// remembered have doubled.
constexpr std::size_t kLeastSweep = 16;

/// Apart from the game's random numbers, so that the sound setting does not change a run.
struct SoundRandom : Engine::Random {};

/// A source that an audio event has added, and that any other may take over once it is silent.
struct EventSource : Engine::AudioSource {
    const AudioEvent* user = nullptr;
};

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
    if (_audioSources.size() >= _sweepAt) {
        std::erase_if(_audioSources, [](const auto& entry) { return !entry.second.object || !entry.second.source; });
        _sweepAt = std::max(kLeastSweep, 2 * _audioSources.size());
    }
    // An object gone may have left its entry at the same address.
    _audioSources.insert_or_assign(triggeringObject.Get(), LastPlayed{triggeringObject, source});

    auto& random = Engine::Slot<SoundRandom>();
    source->SetClip(_clips[random.Range(0, static_cast<int>(_clips.size()))]);
    source->SetLoop(_loop);
    source->SetVolume(random.Range(_volume.minValue, _volume.maxValue));
    source->SetPitch(random.Range(_pitch.minValue, _pitch.maxValue));
    source->Play();
}

void SimpleAudioEvent::DestroyCurrentGenerated(Engine::Ref<Engine::SceneObject> object) {
    const auto last = _audioSources.find(object.Get());
    if (last == _audioSources.end() || last->second.object != object) return;
    const Engine::Ref<Engine::AudioSource> source = last->second.source;
    _audioSources.erase(last);
    const Engine::Ref<EventSource> shared = source.As<EventSource>();
    if (source && (!shared || shared->user == this)) source->Destroy();
}

void SimpleAudioEvent::Check(const Engine::Reader& reader) {
    if (!kPitchRange.Allows(_pitch)) reader.At("pitch").Fail("must lie between 0 and 2");
}

}  // namespace Tarnholt::AudioVibrationSystem::Audio
