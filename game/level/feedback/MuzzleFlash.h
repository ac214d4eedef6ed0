#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// The flash and the casing of a shot, for the events of a gun's animations to call.
class MuzzleFlash : public Engine::Component {
public:
    static void Describe(Engine::Fields<MuzzleFlash>& fields);

    void ActiveMuzzleFlashh() const;
    void DeactiveMuzzleFlash() const { _muzzleFlash->SetActive(false); }

private:
    Engine::Ref<Engine::SceneObject> _muzzleFlash;
    Engine::Ref<Engine::ParticleSystem> _bulletCasingParticle;
};

}  // namespace Game
