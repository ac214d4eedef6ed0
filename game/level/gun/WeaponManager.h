#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "game/level/gun/EffectPool.h"
#include "game/level/run/Gun.h"
#include "game/shared/Instances.h"
#include "game/shared/audio/AudioEvent.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/stats/Stat.h"

namespace Engine {
class Text;
}

namespace Game {

class AnimationController;
class BaseWeapon;
class Level;
class LevelRun;
class Recoil;
class WeaponStatTypeSO;

/// The gun in the player's hands: fires while the screen is held over a target, reloads, and follows the equipped gun
/// and its stats. Reloads and swaps are timed by the events of the gun's animations. Its object is tagged
/// "WeaponManager".
class WeaponManager : public GunInHand, public Tarnholt::StatSystem::IStatListener {
public:
    enum class AmmoTypes : std::uint8_t { _5_56, _7_62, _9mm, _45cal, _12ga };
    using StatKind = Engine::Ref<Tarnholt::StatSystem::StatType::StatTypeSO>;
    /// The tracers, the blood splashes and the damage numbers are pools of one kind.
    using BulletPool = EffectPool;
    using BloodPool = EffectPool;
    using HitTextPool = EffectPool;

    static constexpr std::string_view kWeaponDownTrigger = "WeaponDown";

    static void Describe(Engine::Fields<WeaponManager>& fields);
    static Engine::Ref<WeaponManager> Instance() { return InstanceOf<WeaponManager>(); }

    void FindObjects(Engine::Ref<Level> levelManager) { _levelManager = levelManager; }

    // The shot: Firing.cpp.

    /// Casts the rays of one shot. It costs a cartridge only if one of them hits a target.
    void StartFire();
    void EndFire();
    void FireEffect();
    /// Draws the deviation of one ray.
    Engine::Quat SetScatter() const;
    void SetRecoil() const;
    void CreateBlood();
    void MoveBullet();

    // The reload: Reloading.cpp.

    void StartReload();
    void EndReload();
    /// Once a pass of the loop: adds one shell, and ends the loop in the pass after the one that fills the magazine.
    void ShotgunReload();
    void RevolverReload();
    /// How much of that reserve fits into the magazine.
    int SetReloadAmount(int inventoryAmount) const { return std::min(maxAmmo - currentAmmo, inventoryAmount); }
    void SetTotalAmmo() { totalAmmo = Reserve(); }

    // Each gives none for a kind that there is no pool of.
    Engine::Ref<Engine::SceneObject> GetPooledBulletObject(int objectType) { return Take(_bulletPool, objectType); }
    Engine::Ref<Engine::SceneObject> GetPooledBloodObject(int objectType) { return Take(_bloodPool, objectType); }
    Engine::Ref<Engine::SceneObject> GetPooledHitText(int objectType) override {
        return Take(_hitTextPool, objectType);
    }

    /// Lowers the gun; its animation then calls `WeaponDown`.
    void ChangeWeapon() const;
    /// Replaces the gun with the one that is equipped.
    void WeaponDown();
    void GetWeapon();
    void GetPlayerStats();

    void OnBaseValueChanged(StatKind, float) override {}
    void OnTotalValueChanged(StatKind statType, float newTotalValue) override;

    Engine::Ref<AudioEvent> HitSound() const { return _hitSound; }
    Engine::HapticPreset VibrationType() const { return _vibrationType; }

    // From the stats.
    float weaponDamage = 0;
    int magazineCapacity = 0;
    /// How many seconds a reload takes.
    float reloadSpeed = 0;

    // From the gun's template.
    Engine::Ref<BaseWeapon> currentWeapon;
    Engine::Ref<AnimationController> animationForWeapon;
    Engine::Ref<Engine::SceneObject> weaponTip;
    /// Seconds between shots.
    float fireRate = 0;
    int bulletsAtOnce = 1;
    Engine::Quat scatterValue = Engine::kNoRotation;
    AmmoTypes ammo = AmmoTypes::_9mm;

    bool reload = false;
    /// The gun's animations allow firing.
    bool weaponAvailability = false;
    /// The game time that must pass before the next shot.
    float fireFreq = 0;
    int currentAmmo = 0;
    int maxAmmo = 0;
    int totalAmmo = 0;

private:
    friend class BaseWeapon;

    static Engine::Ref<Engine::SceneObject> Take(std::vector<EffectPool>& pools, int objectType);

    void OnCreate() override;
    void OnEnable() override { Listen(_onWeaponEquipped, &WeaponManager::OnWeaponEquipped); }
    void OnStart() override;
    void OnUpdate() override;
    void OnWeaponEquipped(Channels::Gun, bool, bool, bool, std::string_view) const { ChangeWeapon(); }
    bool IsSwapping() const { return !weaponAvailability; }
    /// On the hands' animator and the gun's.
    void SetBool(const std::string& parameter, bool value) const;

    void Inputs();
    void HitZombie();
    void HitProp();
    void StartFireAnimation();

    int& Reserve();
    void FillMagazine(bool fromReserve);
    void StopReloading();

    Engine::Ref<Engine::SceneObject> _fpsHands;
    Engine::Ref<AnimationController> _animationForHand;
    Engine::Ref<Recoil> _cameraRecoil;
    Engine::Ref<Engine::Text> _currentAmmoText;
    Engine::Ref<LevelRun> _gameManager;
    Engine::Ref<Level> _levelManager;

    Engine::Ref<AudioEvent> _hitSound;
    float _emphasisAmplitude = 1;
    float _emphasisFrequency = 0.45F;
    float _duration = 0.01F;
    Engine::HapticPreset _vibrationType = Engine::HapticPreset::LightImpact;

    Engine::Ref<Channels::PlayerStatSummaryReturnEventChannelSO> _onPlayerStatSummaryRequested;
    Engine::Ref<Channels::WeaponTypeReturnEventChannelSO> _onMainWeaponRequested;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponEquipped;
    /// Answered from creation to destruction, as the instance is found.
    Engine::Ref<Channels::BoolReturnEventChannelSO> _onSwappingRequest;
    Engine::Subscription _swapping;
    Engine::Ref<WeaponStatTypeSO> _reloadSpeedStatType;
    Engine::Ref<WeaponStatTypeSO> _magazineCapacityStatType;
    Engine::Ref<WeaponStatTypeSO> _weaponDamageStatType;

    // Animator parameters.
    std::string _fire1Id = "Fire1";
    std::string _fire2Id = "Fire2";
    std::string _reloadId = "Reload";
    std::string _emptyReloadId = "EmptyReload";

    float _fireRange = 200;
    Engine::LayerMask _ignoredLayers;
    /// Shots have no spread.
    bool _aim = false;
    Engine::Vec2 _maxRecoil{0};
    Engine::Vec2 _minRecoil{0};
    float _hitForce = 1;

    // The reserves.
    int _ammo556 = 0;
    int _ammo762 = 0;
    int _ammo9mm = 0;
    int _ammo45cal = 0;
    int _ammo12ga = 0;

    std::vector<BulletPool> _bulletPool;
    std::vector<BloodPool> _bloodPool;
    std::vector<HitTextPool> _hitTextPool;
};

}  // namespace Game
