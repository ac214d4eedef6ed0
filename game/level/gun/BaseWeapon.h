#pragma once

#include <optional>

#include "game/level/gun/WeaponManager.h"

namespace Engine {
class Animator;
class AnimatorController;
}  // namespace Engine

namespace Game {

/// On the root of a gun's template: what upgrades do not change. It hands that to the weapon manager when it starts.
class BaseWeapon : public Engine::Component {
public:
    static void Describe(Engine::Fields<BaseWeapon>& fields);

    /// Copies the manager's damage, capacity and reload time.
    void SaveStats();
    void SetAnimator() const;
    /// Makes the reload animation last as long as the stat says.
    void SetReloadSpeed() const;
    void SetAmmoCapacity() const;
    void SetDamage() const { _weaponManager->weaponDamage = _weaponDamage; }
    void SetFireFrequency() const { _weaponManager->fireRate = _fireRate; }
    void SetScatter() const { _weaponManager->scatterValue = _bulletScatter; }
    void SetHitSound() const { _weaponManager->_hitSound = _hitSound; }

    /// It has no reload of its own for an empty magazine.
    bool singleShotWeapon = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Check(const Engine::Reader& reader) override;

    Engine::HapticPreset _vibrationType = Engine::HapticPreset::LightImpact;
    Engine::Ref<WeaponManager> _weaponManager;
    Engine::Ref<Engine::Animator> _handsAnimator;
    Engine::Ref<Engine::Animator> _weaponAnimator;
    Engine::Ref<Engine::AnimatorController> _armsAnimationController;
    float _weaponDamage = 0;
    int _ammoCapacity = 0;
    float _reloadSpeed = 0;
    float _fireRate = 0;
    int _bulletsAtOnce = 1;
    Engine::Quat _bulletScatter = Engine::kNoRotation;
    Engine::Ref<Engine::SceneObject> _weaponTip;
    /// The seconds of the reload animation as it was made.
    float _reloadTime = 1;
    /// Without one, the manager keeps the kind it has.
    std::optional<WeaponManager::AmmoTypes> _ammo;
    Engine::Ref<AudioEvent> _hitSound;
};

}  // namespace Game
