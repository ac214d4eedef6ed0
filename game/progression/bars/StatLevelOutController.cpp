/*
 * Shows a gun's progress within its star as a row of pooled bars. An update asks a channel for the
 * gun's upgrade record, brings the row to the gun's bar count and then starts or resets each bar.
 * The pool is also requested through a channel, the first time that a bar is needed. Without a
 * record the row is emptied.
 */
#include "game/progression/bars/StatLevelOutController.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "game/progression/bars/SlideBar.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/guns/WeaponUpgrade.h"

namespace Game {

void StatLevelOutController::Describe(Engine::Fields<StatLevelOutController>& fields) {
    using Self = StatLevelOutController;
    fields.Add("statLevelPutParent", &Self::_statLevelPutParent).Required();
    fields.Add("maxUpgradeUIParent", &Self::_maxUpgradeUIParent);
    fields.Add("onWeaponUpgradeRequested", &Self::_onWeaponUpgradeRequested).Required();
    fields.Add("onSlideBarPoolRequested", &Self::_onSlideBarPoolRequested).Required();
}

void StatLevelOutController::MaxUpgradeUIStatus(bool isActive) const {
    if (_maxUpgradeUIParent) _maxUpgradeUIParent->SetActive(isActive);
}

int StatLevelOutController::CheckUpgradeCount(const WeaponUpgrade& weaponUpgrade, const WeaponTypeSO& weaponType) {
    // The remainder restarts the count at each star: with 5 upgrades to a star, level 7 gives 2,
    // which lights three bars. A negative level is kept apart as -1, which lights none.
    return weaponUpgrade.upgradeLevel < 0 ? -1 : weaponUpgrade.upgradeLevel % weaponType.maxUpgradeForStar;
}

void StatLevelOutController::UpdateStatLevelBars(const Channels::Gun& weaponType) {
    const auto record = _onWeaponUpgradeRequested->RaiseEvent(weaponType);
    if (!record) {
        Engine::LogError("Upgrade Progress NOT FOUND : " + std::string(weaponType->Name()));
        return ClearAllStatLevlBar();
    }
    if (_maxUpgradeUIParent) {
        MaxUpgradeUIStatus(record->isMaxLevel);
        Status(!record->isMaxLevel);
        // The bars are hidden by now, so they keep their number and fill until a gun below its
        // maximum is shown.
        if (record->isMaxLevel) return;
    }

    // The row must have its new length before it is lit, since bars fresh from the pool also need
    // to be started or reset.
    CheckTotalBarCount(weaponType->maxUpgradeForStar);
    const int lastLit = CheckUpgradeCount(*record, *weaponType);
    for (int place = 0; place < std::ssize(_statLevelBars); ++place) {
        place <= lastLit ? _statLevelBars[place]->StartFill() : _statLevelBars[place]->Inactive();
    }
}

void StatLevelOutController::CheckTotalBarCount(int totalUpgradeCount) {
    while (std::ssize(_statLevelBars) > totalUpgradeCount) RemoveSlideBar(_statLevelBars.back());
    // Without a pool the loop ends at once and the row stays short.
    while (std::ssize(_statLevelBars) < totalUpgradeCount && FindPool()) {
        const Engine::Ref<SlideBar> bar = _pool->Get();
        bar->Owner().SetParent(_statLevelPutParent, Engine::KeepPose::Local);
        _statLevelBars.push_back(bar);
        OnBarTaken(*_pool);
    }
}

void StatLevelOutController::RemoveSlideBar(const Engine::Ref<SlideBar>& slideBar) {
    // The argument may refer to an element of the row itself, as it does when the row is
    // shortened, so a copy keeps the bar reachable after the erase.
    const Engine::Ref<SlideBar> removed = slideBar;
    std::erase(_statLevelBars, removed);
    _pool->Release(removed);
}

bool StatLevelOutController::FindPool() {
    // The flag is set before the answer is known, so a failed request is neither repeated nor
    // logged again.
    if (!std::exchange(_askedForPool, true)) {
        _pool = _onSlideBarPoolRequested->RaiseEvent();
        if (!_pool) Engine::LogError("SlideBarPool could not be found!");
    }
    return _pool != nullptr;
}

void MainMenuStatLevelOutController::OnBarTaken(const Engine::ObjectPool<SlideBar>& pool) const {
    Engine::LogInfo(Engine::ToText(pool));
}

}  // namespace Game
