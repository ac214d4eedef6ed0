#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
class SceneObject;
}  // namespace Engine

namespace Tarnholt::AudioVibrationSystem::Audio {

/// A sound that knows how to play itself on an object.
class AudioEvent : public Engine::Asset {
public:
    static void Describe(Engine::Fields<AudioEvent>& fields);

    /// Without a source, one is made on the object.
    virtual void Play(Engine::Ref<Engine::SceneObject> triggeringObject, Engine::Ref<Engine::AudioSource> source) = 0;
    /// Ends the sound that it last played on that object.
    virtual void DestroyCurrentGenerated(Engine::Ref<Engine::SceneObject> object) = 0;
    virtual bool IsGenerated() const = 0;

    /// It obeys the sound setting.
    bool isSound = true;
    /// It obeys the music setting.
    bool isMusic = false;
};

}  // namespace Tarnholt::AudioVibrationSystem::Audio

namespace Game {
using Tarnholt::AudioVibrationSystem::Audio::AudioEvent;
}
