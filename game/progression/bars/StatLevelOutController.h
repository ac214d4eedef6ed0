#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// A row of bars, one for each upgrade of a star, lit as far as a gun has come within its current star.
/// With a view for the maximum, it shows that in place of the bars of a gun that has reached it.
class StatLevelOutController : public Engine::Component {
public:
    static void Describe(Engine::Fields<StatLevelOutController>& fields);

    void UpdateStatLevelBars(const Channels::Gun& weaponType);
    /// Shows or hides the bars.
    void Status(bool isActive) const { _statLevelPutParent->SetActive(isActive); }
    void MaxUpgradeUIStatus(bool isActive) const;
    void ClearAllStatLevlBar() { CheckTotalBarCount(0); }

    /// The place of the last lit bar; -1 when none is lit.
    static int CheckUpgradeCount(const WeaponUpgrade& weaponUpgrade, const WeaponTypeSO& weaponType);

protected:
    /// Told of each bar that the row takes from the pool.
    virtual void OnBarTaken(const Engine::ObjectPool<SlideBar>& /*pool*/) const {}

private:
    /// Takes bars from the pool, or gives them back, until the row has so many.
    void CheckTotalBarCount(int totalUpgradeCount);
    /// Gives the bar back to the pool and takes it out of the row.
    void RemoveSlideBar(const Engine::Ref<SlideBar>& slideBar);
    bool FindPool();

    Engine::Ref<Engine::SceneObject> _statLevelPutParent;
    Engine::Ref<Engine::SceneObject> _maxUpgradeUIParent;
    Engine::Ref<Channels::WeaponUpgradeReturnWeaponTypeEventChannelSO> _onWeaponUpgradeRequested;
    Engine::Ref<Channels::SlideBarPoolReturnEventChannelSO> _onSlideBarPoolRequested;
    std::vector<Engine::Ref<SlideBar>> _statLevelBars;
    std::shared_ptr<Engine::ObjectPool<SlideBar>> _pool;
    bool _askedForPool = false;
};

/// The same row on the menu, where it has no view for the maximum and stays fully lit.
class MainMenuStatLevelOutController : public StatLevelOutController {
public:
    void UpdateMainMenuStatLevelBars(const Channels::Gun& weaponType) { UpdateStatLevelBars(weaponType); }
    void ClearAllMainMenuStatLevlBar() { ClearAllStatLevlBar(); }

private:
    void OnBarTaken(const Engine::ObjectPool<SlideBar>& pool) const override;
};

}  // namespace Game
