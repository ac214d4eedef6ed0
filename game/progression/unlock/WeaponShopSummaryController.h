#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Game {

class WeaponUpgradeController;

/// Answers the armory's questions for the summary of one gun, or of each of its entries.
class WeaponShopSummaryController : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponShopSummaryController>& fields);

    std::shared_ptr<WeaponShopSummary> GetWeaponShopSummary(Channels::Gun weaponType) const;
    /// In the order of the entries.
    std::vector<std::shared_ptr<WeaponShopSummary>> GetShopSummariesOfAllShopWeaponDatas(
        const std::vector<Engine::Ref<ShopWeaponDataSO>>& shopWeaponDatas) const;

private:
    void OnEnable() override;

    Engine::Ref<WeaponUpgradeController> _weaponUpgradeController;
    Engine::Ref<Channels::WeaponShopSummaryReturnWeaponTypeEventChannelSO> _onWeaponShopSummaryRequested;
    Engine::Ref<Channels::WeaponShopSummaryListReturnWeaponTypeEventChannelSO>
        _onAllWeaponShopSummariesRequestedByShopDatas;
    Engine::Ref<Channels::WeaponTypeReturnEventChannelSO> _onMainWeaponRequested;
};

}  // namespace Game
