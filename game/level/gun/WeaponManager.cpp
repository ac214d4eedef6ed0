/*
 * Keeps the state of the gun in hand, and brings in guns and player stats through request
 * channels. On creation it fetches the chosen gun and listens to its stats; each frame it then
 * handles firing and updates the ammo display. A swap takes two steps: ChangeWeapon starts the
 * lowering animation, whose event leads back to WeaponDown, where the old gun is replaced.
 * Animator parameters go to the hands and the gun alike, so that the two move together.
 */
#include "game/level/gun/WeaponManager.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "game/level/feedback/Recoil.h"
#include "game/level/gun/AnimationController.h"
#include "game/level/gun/BaseWeapon.h"
#include "game/level/run/Level.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/stats/PlayerStatSummary.h"
#include "game/shared/Tags.h"

namespace Game {

void WeaponManager::Describe(Engine::Fields<WeaponManager>& fields) {
    fields.Add("fpsHands", &WeaponManager::_fpsHands).Required();
    fields.Add("emphasisAmplitude", &WeaponManager::_emphasisAmplitude);
    fields.Add("emphasisFrequency", &WeaponManager::_emphasisFrequency);
    fields.Add("duration", &WeaponManager::_duration);
    fields.Add("_vibrationType", &WeaponManager::_vibrationType);
    fields.Add("_onPlayerStatSummaryRequested", &WeaponManager::_onPlayerStatSummaryRequested).Required();
    fields.Add("_onMainWeaponRequested", &WeaponManager::_onMainWeaponRequested).Required();
    fields.Add("_onWeaponEquipped", &WeaponManager::_onWeaponEquipped).Required();
    fields.Add("_onSwappingRequest", &WeaponManager::_onSwappingRequest).Required();
    fields.Add("reloadSpeedStatType", &WeaponManager::_reloadSpeedStatType).Required();
    fields.Add("magazineCapacityStatType", &WeaponManager::_magazineCapacityStatType).Required();
    fields.Add("weaponDamageStatType", &WeaponManager::_weaponDamageStatType).Required();
    fields.Add("animationForHand", &WeaponManager::_animationForHand).Required();
    fields.Add("fire1_ID", &WeaponManager::_fire1Id);
    fields.Add("fire2_ID", &WeaponManager::_fire2Id);
    fields.Add("reload_ID", &WeaponManager::_reloadId);
    fields.Add("emptyReload_ID", &WeaponManager::_emptyReloadId);
    fields.Add("fireRange", &WeaponManager::_fireRange);
    fields.Add("ignoredLayers", &WeaponManager::_ignoredLayers);
    fields.Add("ammo", &WeaponManager::ammo);
    fields.Add("_5_56_Ammo", &WeaponManager::_ammo556);
    fields.Add("_7_62_Ammo", &WeaponManager::_ammo762);
    fields.Add("_9mm_Ammo", &WeaponManager::_ammo9mm);
    fields.Add("_45cal_Ammo", &WeaponManager::_ammo45cal);
    fields.Add("_12ga_Ammo", &WeaponManager::_ammo12ga);
    fields.Add("currentAmmoText", &WeaponManager::_currentAmmoText);
    fields.Add("aim", &WeaponManager::_aim);
    fields.Add("maxRecoil", &WeaponManager::_maxRecoil);
    fields.Add("minRecoil", &WeaponManager::_minRecoil);
    fields.Add("cameraRecoil", &WeaponManager::_cameraRecoil).Required();
    fields.Add("hitForce", &WeaponManager::_hitForce);
    fields.Add("bulletPool", &WeaponManager::_bulletPool).Required();
    fields.Add("bloodPool", &WeaponManager::_bloodPool).Required();
    fields.Add("hitTextPool", &WeaponManager::_hitTextPool).Required();
    fields.Method("ChangeWeapon", &WeaponManager::ChangeWeapon);
}

void WeaponManager::OnCreate() {
    ClaimInstance(*this, Duplicate::TakesOver);
    // Claimed under a second type as well, so that it can be found as either.
    ClaimInstance<GunInHand>(*this, Duplicate::TakesOver);
    _swapping = _onSwappingRequest->Connect({this, &WeaponManager::IsSwapping});
    GetWeapon();
    // The gun copies damage, capacity and reload speed from here when it starts, so the stats are
    // asked for as soon as it is made.
    GetPlayerStats();
}

void WeaponManager::OnStart() {
    _gameManager = Tags::Find<LevelRun>(Tags::kGameController);
    // Apart from the player, so that an effect stays where it was put.
    const auto effects = Engine::SceneObject::Create("Gun Effects");
    // A pool's place in its list is the objectType that Take expects; firing uses 0 for both
    // tracers and blood.
    for (std::vector<EffectPool>* pools : {&_bulletPool, &_bloodPool, &_hitTextPool}) {
        for (EffectPool& pool : *pools) pool.Fill(effects);
    }
}

void WeaponManager::OnUpdate() {
    Inputs();
    SetTotalAmmo();
    // Written after Inputs, so a shot fired in this frame already shows in the number.
    if (_currentAmmoText) _currentAmmoText->SetNumber(currentAmmo);
}

Engine::Ref<Engine::SceneObject> WeaponManager::Take(std::vector<EffectPool>& pools, int objectType) {
    // An index outside the list gives null, as an empty pool does, so callers must test the
    // result.
    return objectType >= 0 && objectType < std::ssize(pools) ? pools[objectType].Take() : nullptr;
}

void WeaponManager::SetBool(const std::string& parameter, bool value) const {
    _animationForHand->SetBool(parameter, value);
    // Empty until the first gun has started, as BaseWeapon::SetAnimator fills it in.
    if (animationForWeapon) animationForWeapon->SetBool(parameter, value);
}

void WeaponManager::ChangeWeapon() const {
    // Nothing is swapped yet: the old gun stays until the animation's event reaches WeaponDown.
    _animationForHand->SetTrigger(kWeaponDownTrigger);
    if (animationForWeapon) animationForWeapon->SetTrigger(kWeaponDownTrigger);
}

void WeaponManager::WeaponDown() {
    if (currentWeapon) currentWeapon->Owner().Destroy();
    // The event that would have ended a reload goes with the old gun.
    StopReloading();
    GetWeapon();
    GetPlayerStats();
}

void WeaponManager::GetWeapon() {
    const Channels::Gun gun = _onMainWeaponRequested->RaiseEvent();
    // With no gun given, the method leaves currentWeapon as it was.
    if (!gun) return;
    const auto weapon = gun->weaponRef->Instantiate(_fpsHands);
    // Puts the gun at the origin of the hands, its parent, whatever offset its template was saved
    // with.
    weapon->SetLocalPosition({});
    weapon->SetLocalRotation(Engine::kNoRotation);
    // Set here as well as in the gun's own OnStart, so that it is known before the gun has
    // started.
    currentWeapon = weapon->GetComponent<BaseWeapon>();
}

void WeaponManager::GetPlayerStats() {
    const std::shared_ptr<PlayerStatSummary> summary = _onPlayerStatSummaryRequested->RaiseEvent();
    if (!summary) return;
    // Any of the three stats may be missing, and the others are still listened to.
    for (const auto& stat : {summary->damageStat, summary->reloadStat, summary->ammoCapacityStat}) {
        if (stat) stat->RegisterValueListener({this, *this});
    }
}

void WeaponManager::OnTotalValueChanged(StatKind statType, float newTotalValue) {
    if (statType == _weaponDamageStatType.Get()) {
        weaponDamage = newTotalValue;
    } else if (statType == _magazineCapacityStatType.Get()) {
        // A change of capacity also fills the magazine: going from 30 to 36 leaves 36 rounds
        // loaded, whatever was left. The cast drops a fraction, so 30.7 gives 30.
        magazineCapacity = currentAmmo = maxAmmo = static_cast<int>(newTotalValue);
    } else if (statType == _reloadSpeedStatType.Get()) {
        // The animators learn of this through BaseWeapon::OnUpdate, which copies it every frame.
        reloadSpeed = newTotalValue;
    }
}

}  // namespace Game
