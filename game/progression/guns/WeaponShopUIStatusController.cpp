/*
 * Keeps a list of the guids of visited guns, filled by one channel and queried through another.
 * The save system takes the list and puts it back as a whole. The initial gun is answered for
 * separately, so it needs no entry.
 */
#include "game/progression/guns/WeaponShopUIStatusController.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {

void WeaponShopUIStatusController::Describe(Engine::Fields<WeaponShopUIStatusController>& fields) {
    using Self = WeaponShopUIStatusController;
    fields.Add("_initialWeaponType", &Self::_initialWeaponType);
    fields.Add("_onAddVisitedWeapoStatus", &Self::_onAddVisitedWeapoStatus).Required();
    fields.Add("_onGetVisitedWeaponStatus", &Self::_onGetVisitedWeaponStatus).Required();
}

void WeaponShopUIStatusController::OnEnable() {
    // The channel sends more arguments than the gun; the lambda drops them, so every announcement
    // counts as a visit.
    Listen(_onAddVisitedWeapoStatus, [this](Channels::Gun gun, auto...) { AddVisitedWeaponStatus(gun); });
    Listen(_onGetVisitedWeaponStatus, &WeaponShopUIStatusController::GetVisitedWeaponStatus);
}

bool WeaponShopUIStatusController::IsListed(const Channels::Gun& weaponType) const {
    return std::ranges::any_of(_weaponShopUIStatus,
                               [&](const auto& entry) { return entry.first == weaponType->Guid(); });
}

bool WeaponShopUIStatusController::GetVisitedWeaponStatus(Channels::Gun weaponType) const {
    return weaponType->IsSameAs(_initialWeaponType.Get()) || IsListed(weaponType);
}

void WeaponShopUIStatusController::AddVisitedWeaponStatus(const Channels::Gun& weaponType) {
    // The test keeps each guid in the list once, however often the gun is visited, so the save
    // does not grow with repeated visits.
    if (!IsListed(weaponType)) _weaponShopUIStatus.emplace_back(weaponType->Guid(), true);
}

Engine::Value WeaponShopUIStatusController::CaptureState() const {
    return Engine::ToValue(_weaponShopUIStatus);
}

void WeaponShopUIStatusController::RestoreState(const Engine::Value& state) {
    // Replaces the list instead of merging, so visits noted before a restore are lost unless the
    // saved state has them.
    _weaponShopUIStatus = Engine::FromValue<decltype(_weaponShopUIStatus)>(state, SavedTypeName());
}

}  // namespace Game
