#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "game/shared/audio/AudioEvent.h"
#include "game/shared/audio/RangedFloat.h"

namespace Engine {
class AudioClip;
}

namespace Tarnholt::AudioVibrationSystem::Audio {

/// Plays one of its clips, at a random volume and pitch. Sounds on one object overlap, each on a source of its own;
/// a source whose sound has ended serves the object's next one, so that a shot or a footstep allocates nothing.
class SimpleAudioEvent : public AudioEvent {
public:
    static void Describe(Engine::Fields<SimpleAudioEvent>& fields);

    void Play(Engine::Ref<Engine::SceneObject> triggeringObject, Engine::Ref<Engine::AudioSource> source) override;
    void DestroyCurrentGenerated(Engine::Ref<Engine::SceneObject> object) override;
    bool IsGenerated() const override { return false; }

    /// How many objects it remembers a source for.
    std::size_t RememberedCount() const { return _audioSources.size(); }

private:
    struct LastPlayed {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::AudioSource> source;
    };

    void Check(const Engine::Reader& reader) override;

    std::vector<Engine::Ref<Engine::AudioClip>> _clips;
    bool _loop = false;
    THUtility::RangedFloat _volume;
    THUtility::RangedFloat _pitch;
    /// By object. Those whose object or source has gone are swept out now and then, so that a sound costs the same
    /// however many objects have played one.
    std::unordered_map<const Engine::SceneObject*, LastPlayed> _audioSources;
    std::size_t _sweepAt = 0;
};

}  // namespace Tarnholt::AudioVibrationSystem::Audio
