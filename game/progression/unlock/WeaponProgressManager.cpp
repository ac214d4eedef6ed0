/*
 * Decides which guns are open by comparing the current level index with each gun's opening level,
 * and measures the progress towards the next one. The level and the main weapon are asked for
 * through channels at each call, so no answer is cached here. The progress methods build on
 * GetNextWeapon, which relies on the list being sorted by level.
 */
#include "game/progression/unlock/WeaponProgressManager.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {

void WeaponProgressData::Describe(Engine::Fields<WeaponProgressData>& fields) {
    fields.Add("weaponType", &WeaponProgressData::weaponType).Required();
    fields.Add("levelToOpen", &WeaponProgressData::levelToOpen);
}

void WeaponProgressManager::Describe(Engine::Fields<WeaponProgressManager>& fields) {
    fields.Add("weaponProgressDatas", &WeaponProgressManager::_weaponProgressDatas);
    fields.Add("_onMainWeaponRequested", &WeaponProgressManager::_onMainWeaponRequested).Required();
    fields.Add("_onLevelIndexRequested", &WeaponProgressManager::_onLevelIndexRequested).Required();
}

void WeaponProgressManager::OnCreate() {
    ClaimInstance(*this, Duplicate::RemovesItself);
    Engine::LogInfo("Instance:" + Instance()->Owner().Name());
}

void WeaponProgressManager::Check(const Engine::Reader& reader) {
    // GetNextWeapon takes the first closed entry, and GetCurrentWeaponOpenIndex takes the entry
    // before it as the start of the way. Both need ascending levels; equal levels pass.
    if (!std::ranges::is_sorted(_weaponProgressDatas, {}, &WeaponProgressData::levelToOpen)) {
        reader.At("weaponProgressDatas").Fail("guns are listed in the order in which they open");
    }
}

WeaponShopStatus WeaponProgressManager::GetWeaponOpenStatus(const Channels::Gun& weaponType) const {
    // Being equipped is tested first, so the main weapon is reported as equipped even if its level
    // has not been reached.
    if (weaponType->IsSameAs(_onMainWeaponRequested->RaiseEvent().Get())) return WeaponShopStatus::Equipped;
    // An unlisted gun yields -1 here, and a level index of 0 or more is not below that, so the gun
    // comes out as available.
    const bool locked = _onLevelIndexRequested->RaiseEvent() < GetWeaponOpenLevelIndex(weaponType);
    return locked ? WeaponShopStatus::Locked : WeaponShopStatus::Available;
}

int WeaponProgressManager::GetWeaponOpenLevelIndex(const Channels::Gun& weaponType) const {
    for (const WeaponProgressData& entry : _weaponProgressDatas) {
        if (weaponType->IsSameAs(entry.weaponType.Get())) return entry.levelToOpen;
    }
    return kNoLevel;
}

bool WeaponProgressManager::IsWeaponOpen(const WeaponProgressData& weaponProgressData) const {
    return _onLevelIndexRequested->RaiseEvent() >= weaponProgressData.levelToOpen;
}

const WeaponProgressData* WeaponProgressManager::GetNextWeapon() const {
    for (const WeaponProgressData& entry : _weaponProgressDatas) {
        if (!IsWeaponOpen(entry)) return &entry;
    }
    return nullptr;
}

int WeaponProgressManager::GetCurrentWeaponOpenIndex() const {
    const WeaponProgressData* next = GetNextWeapon();
    if (!next) return kNoLevel;
    // The first entry has no predecessor, so its way starts at level 0. With guns opening at 3 and
    // 7 and a level index of 4, the next gun is the second and the way starts at 3.
    return next == _weaponProgressDatas.data() ? 0 : std::prev(next)->levelToOpen;
}

float WeaponProgressManager::GetNextWeaponProgress(bool getStartValue) const {
    const WeaponProgressData* next = GetNextWeapon();
    if (!next) return 0;
    const int start = GetCurrentWeaponOpenIndex();
    const int levelsNeeded = next->levelToOpen - start;
    // For a way from level 3 to 7 at level index 4, the start value is 1 of 4 levels, or 25
    // percent, and the value after the level is 2 of 4, or 50.
    const int levelsDone = _onLevelIndexRequested->RaiseEvent() + (getStartValue ? 0 : 1) - start;
    // For some distances the product falls a hair short of 100, and the gun would never be offered.
    if (levelsDone == levelsNeeded) return kFullPercentage;
    return kFullPercentage / static_cast<float>(levelsNeeded) * static_cast<float>(levelsDone);
}

}  // namespace Game
