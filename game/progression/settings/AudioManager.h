#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/Instances.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// A list of sources that can be ended one by one or all at once. Ending a source destroys its object.
class AudioManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<AudioManager>& fields);
    static Engine::Ref<AudioManager> Instance() { return InstanceOf<AudioManager>(); }

    void RegisterSource(const Engine::Ref<Engine::AudioSource>& source) { _activeSources.push_back(source); }
    /// Takes back one registration. False when there was none.
    bool UnregisterSource(const Engine::Ref<Engine::AudioSource>& source);
    /// Leaves a source alone that is not registered.
    void StopSound(const Engine::Ref<Engine::AudioSource>& source);
    void StopAllSounds();

private:
    void OnCreate() override { ClaimInstance(*this, Duplicate::DestroysItsObject); }

    std::vector<Engine::Ref<Engine::AudioSource>> _activeSources;
};

}  // namespace Game
