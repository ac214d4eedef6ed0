/*
 * Hands a gun's fixed traits to the weapon manager on start, and takes from it the stats that
 * upgrades can change. After that, each frame copies the stats again and rescales the reload
 * animation. The rest of the code checks a gun's data: its numbers, its components and the
 * animator parameters that the manager will set.
 */
#include "game/level/gun/BaseWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Fields.h"
#include "game/level/gun/AnimationController.h"
#include "game/shared/Checks.h"
#include "game/shared/Tags.h"

namespace Game {
namespace {

constexpr std::string_view kReloadSpeed = "ReloadSpeed";

}  // namespace

void BaseWeapon::Describe(Engine::Fields<BaseWeapon>& fields) {
    fields.Add("_vibrationType", &BaseWeapon::_vibrationType);
    fields.Add("armsAnimationController", &BaseWeapon::_armsAnimationController).Required();
    fields.Add("fireRate", &BaseWeapon::_fireRate).Required();
    fields.Add("bulletsAtOnce", &BaseWeapon::_bulletsAtOnce);
    fields.Add("bulletScatter", &BaseWeapon::_bulletScatter);
    fields.Add("weaponTip", &BaseWeapon::_weaponTip).Required();
    fields.Add("reloadTime", &BaseWeapon::_reloadTime).Required();
    fields.Add("singleShotWeapon", &BaseWeapon::singleShotWeapon);
    fields.Add("ammo", &BaseWeapon::_ammo);
    fields.Add("_hitSound", &BaseWeapon::_hitSound);
}

void BaseWeapon::OnStart() {
    _weaponManager = Tags::Find<WeaponManager>(Tags::kWeaponManager);
    if (!_weaponManager) return;  // A gun can be looked at without a game around it.
    _weaponAnimator = GetComponent<Engine::Animator>();
    _handsAnimator = Tags::Find<Engine::Animator>(Tags::kHands);
    _weaponManager->currentWeapon = this;
    _weaponManager->weaponTip = _weaponTip;
    if (_ammo) _weaponManager->ammo = *_ammo;
    // Must come before the setters below: SetDamage and SetAmmoCapacity write these copies back,
    // and would put zeros in the manager if nothing had been saved.
    SaveStats();
    // The hands get this gun's controller before SetReloadSpeed sets a parameter on it.
    SetAnimator();
    SetReloadSpeed();
    SetAmmoCapacity();
    SetDamage();
    SetFireFrequency();
    SetScatter();
    SetHitSound();
}

void BaseWeapon::OnUpdate() {
    if (!_weaponManager) return;
    // The manager's stats can change during play. Only the reload speed has to be passed on, to
    // the animators.
    SaveStats();
    SetReloadSpeed();
}

void BaseWeapon::SaveStats() {
    _weaponDamage = _weaponManager->weaponDamage;
    _ammoCapacity = _weaponManager->magazineCapacity;
    _reloadSpeed = _weaponManager->reloadSpeed;
}

void BaseWeapon::SetAnimator() const {
    _handsAnimator->SetController(_armsAnimationController);
    _weaponManager->animationForWeapon = GetComponent<AnimationController>();
}

void BaseWeapon::SetReloadSpeed() const {
    // The stat is a time in seconds: a clip of 3 s with a stat of 1.5 plays at speed 2. A stat of
    // 0 or less plays the clip at its own pace, which also avoids dividing by zero.
    const float speed = _reloadSpeed > 0 ? _reloadTime / _reloadSpeed : 1;
    _handsAnimator->SetFloat(kReloadSpeed, speed);
    _weaponAnimator->SetFloat(kReloadSpeed, speed);
}

void BaseWeapon::SetAmmoCapacity() const {
    // A gun starts with a full magazine, and the reserve is not charged for it.
    _weaponManager->maxAmmo = _weaponManager->currentAmmo = _ammoCapacity;
    _weaponManager->bulletsAtOnce = _bulletsAtOnce;
}

void BaseWeapon::Check(const Engine::Reader& reader) {
    // StartFire takes a cartridge only if the next shot's time lies ahead, which a rate of 0 would
    // not give.
    if (_fireRate <= 0) reader.At("fireRate").Fail("must be more than 0, or shots cost no cartridge");
    if (_reloadTime <= 0) reader.At("reloadTime").Fail("must be more than 0, or a reload never ends");
    Checks::Needs<AnimationController>(Owner(), reader);
    const auto animator = Checks::Needs<Engine::Animator>(Owner(), reader);
    if (!animator) return;

    // The manager sets the same parameters on the gun and on the hands, so both must have them.
    const auto require = [&](std::string_view name, Engine::ParameterKind kind) {
        animator->CheckParameter(name, kind, reader);
        if (_armsAnimationController && !_armsAnimationController->FindParameter(name, kind)) {
            reader.At("armsAnimationController").Fail(fmt::format("lacks the parameter \"{}\"", name));
        }
    };
    const WeaponManager defaults;
    for (const auto& name : {defaults._fire1Id, defaults._fire2Id, defaults._reloadId, defaults._emptyReloadId}) {
        require(name, Engine::ParameterKind::Bool);
    }
    require(WeaponManager::kWeaponDownTrigger, Engine::ParameterKind::Trigger);
    require(kReloadSpeed, Engine::ParameterKind::Float);
}

}  // namespace Game
