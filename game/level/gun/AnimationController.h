#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Stands between the weapon manager and the animator on its object, in both directions.
class AnimationController : public Engine::Component {
public:
    static void Describe(Engine::Fields<AnimationController>& fields);

    void SetBool(std::string_view animationID, bool animationBool) const;
    void SetTrigger(std::string_view animationID) const;

    // Animation events, each passed on to the weapon manager.
    void EndFire() const;
    void EndReload() const;
    void ShotgunReload() const;
    void RevolverReload() const;
    void WeaponDown() const;
    /// 0 keeps the gun from firing, and any other number lets it.
    void SetAvailability(int index) const;

private:
    void OnBuilt() override;
    void Check(const Engine::Reader& reader) override;

    Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Game
