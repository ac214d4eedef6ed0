#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progression/guns/WeaponUpgradeData.h"
#include "game/shared/channels/Channels.h"

namespace Game {

class WeaponUpgradeController;
class WeaponUpgradeDataContainerSO;
struct WeaponStatData;

/// Answers for each gun's prices, record and stat values, at the level that the player has brought it to.
class WeaponDataHolder : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponDataHolder>& fields);

    WeaponDataHolder();
    ~WeaponDataHolder() override;

    /// The gun's highest upgrade level; -1 for a gun without a price table.
    int GetTotalUpgradeCount(std::string_view weaponTypeKey) const;
    int GetTotalUpgradeCount(const Channels::Gun& weaponType) const;
    /// Empty for a gun without a price table.
    Engine::Ref<WeaponUpgradeDataContainerSO> GetWeaponUpgradeDataContainer(std::string_view weaponTypeKey) const;

    /// Empty when the gun has no values for that level.
    std::vector<WeaponUpgradeData> GetWeaponUpgradeData(const Channels::Gun& weaponType, int level) const;
    /// At the gun's own level, or at the one after it.
    std::vector<WeaponUpgradeData> GetWeaponUpgradeData(const Channels::Gun& weaponType, bool nextLevel) const;

private:
    void OnEnable() override;
    /// Each gun of the catalogue on this object needs a price table, and stats for each of its levels.
    void Check(const Engine::Reader& reader) override;

    const Tarnholt::Currency::PricingData* OnWeaponBuyPricingDataRequested(Channels::Gun weaponType) const;
    const Tarnholt::Currency::PricingData* OnWeaponNextUpgradePricingDataRequested(Channels::Gun weaponType) const;
    std::shared_ptr<WeaponUpgrade> OnWeaponUpgradeRequested(Channels::Gun weaponType) const;
    std::vector<WeaponUpgradeData> OnWeaponCurrentDataRequested(Channels::Gun weaponType) const;
    std::vector<WeaponUpgradeData> OnWeaponNextUpgradeDataRequested(Channels::Gun weaponType) const;

    /// What it costs to bring the gun so many levels beyond its own; null when there is no such level.
    const Tarnholt::Currency::PricingData* PriceOfLevel(const Channels::Gun& weaponType, int levelsAhead) const;

    Engine::Ref<WeaponUpgradeController> _weaponUpgradeController;
    std::vector<WeaponStatData> _weaponStatDatas;
    std::vector<Engine::Ref<WeaponUpgradeDataContainerSO>> _weaponUpgradeDataContainers;
    Engine::Ref<Channels::PricingDataReturnWeaponTypeEventChanelSO> _onWeaponBuyPricingDataRequested;
    Engine::Ref<Channels::PricingDataReturnWeaponTypeEventChanelSO> _onWeaponNextUpgradePricingDataRequested;
    Engine::Ref<Channels::WeaponUpgradeReturnWeaponTypeEventChannelSO> _onWeaponUpgradeRequested;
    Engine::Ref<Channels::WeaponUpgradeDataReturnWeaponTypeEventChannelSO> _onWeaponCurrentDataRequested;
    Engine::Ref<Channels::WeaponUpgradeDataReturnWeaponTypeEventChannelSO> _onWeaponNextUpgradeDataRequested;
};

}  // namespace Game
