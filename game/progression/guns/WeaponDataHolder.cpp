/*
 * Answers channel requests about a gun by joining its current level, which WeaponUpgradeController
 * keeps in a record, with the price and stat tables held here. The level is read at each price or
 * stat request, so answers follow the latest upgrade, and the first request for a gun makes its
 * record. The two components call each other: the controller asks here for the highest level while
 * it makes a record. Price tables are matched by guid, stat tables by IsSameAs.
 */
#include "game/progression/guns/WeaponDataHolder.h"

#include "engine/core/Format.h"
#include "game/progression/guns/WeaponStatData.h"
#include "game/progression/guns/WeaponTypeBringer.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/guns/WeaponUpgradeController.h"
#include "game/progression/guns/WeaponUpgradeDataContainerSO.h"

namespace Game {
namespace {

using Self = WeaponDataHolder;
using Tarnholt::Currency::PricingData;

}  // namespace

// Defined here because the header only declares WeaponStatData, and the vector of them needs the
// complete type to be built and destroyed.
WeaponDataHolder::WeaponDataHolder() = default;
WeaponDataHolder::~WeaponDataHolder() = default;

void WeaponDataHolder::Describe(Engine::Fields<WeaponDataHolder>& fields) {
    fields.Add("_weaponUpgradeController", &Self::_weaponUpgradeController).Required();
    fields.Add("_weaponStatDatas", &Self::_weaponStatDatas);
    fields.Add("_weaponUpgradeDataContainers", &Self::_weaponUpgradeDataContainers);
    fields.Add("_onWeaponBuyPricingDataRequested", &Self::_onWeaponBuyPricingDataRequested).Required();
    fields.Add("_onWeaponNextUpgradePricingDataRequested", &Self::_onWeaponNextUpgradePricingDataRequested).Required();
    fields.Add("_onWeaponUpgradeRequested", &Self::_onWeaponUpgradeRequested).Required();
    fields.Add("_onWeaponCurrentDataRequested", &Self::_onWeaponCurrentDataRequested).Required();
    fields.Add("_onWeaponNextUpgradeDataRequested", &Self::_onWeaponNextUpgradeDataRequested).Required();
}

void WeaponDataHolder::OnEnable() {
    Listen(_onWeaponBuyPricingDataRequested, &Self::OnWeaponBuyPricingDataRequested);
    Listen(_onWeaponNextUpgradePricingDataRequested, &Self::OnWeaponNextUpgradePricingDataRequested);
    Listen(_onWeaponUpgradeRequested, &Self::OnWeaponUpgradeRequested);
    Listen(_onWeaponCurrentDataRequested, &Self::OnWeaponCurrentDataRequested);
    Listen(_onWeaponNextUpgradeDataRequested, &Self::OnWeaponNextUpgradeDataRequested);
}

void WeaponDataHolder::Check(const Engine::Reader& reader) {
    // Without a catalogue on this same object there is no list of guns to go through, so nothing
    // is checked.
    const auto catalogue = GetComponent<WeaponTypeBringer>();
    if (!catalogue) return;
    for (const Channels::Gun& gun : catalogue->WeaponTypes()) {
        // The lookup returns the first gun with a guid, so a later, different gun with the same
        // guid gets the earlier one back and is reported.
        if (catalogue->GetWeaponType(gun->Guid()) != gun) {
            reader.Fail(Engine::Format("{0} has the guid of another gun", gun->Path()));
        }
        if (!GetWeaponUpgradeDataContainer(gun->Guid())) {
            reader.Fail(Engine::Format("{0} has no price table", gun->Path()));
        }
        // Both ends are included: a highest level of 2 needs stats for -1, 0, 1 and 2. Without a
        // price table the highest level is -1, so the base level is still checked. The break
        // limits this to one report per gun, for its lowest missing level.
        for (int level = WeaponUpgrade::kBaseLevel; level <= GetTotalUpgradeCount(gun); ++level) {
            if (!GetWeaponUpgradeData(gun, level).empty()) continue;
            reader.Fail(Engine::Format("{0} has no stats for upgrade level {1}", gun->Path(), level));
            break;
        }
    }
}

Engine::Ref<WeaponUpgradeDataContainerSO> WeaponDataHolder::GetWeaponUpgradeDataContainer(
    std::string_view weaponTypeKey) const {
    for (const auto& table : _weaponUpgradeDataContainers) {
        if (table->WeaponType()->Guid() == weaponTypeKey) return table;
    }
    return {};
}

// Must keep to the tables: the controller calls this before the new record is in its list, so
// asking it for the gun's level here would recurse without end.
int WeaponDataHolder::GetTotalUpgradeCount(std::string_view weaponTypeKey) const {
    const auto table = GetWeaponUpgradeDataContainer(weaponTypeKey);
    return table ? table->MaxUpgradeLevel() : WeaponUpgrade::kBaseLevel;
}

int WeaponDataHolder::GetTotalUpgradeCount(const Channels::Gun& weaponType) const {
    return GetTotalUpgradeCount(weaponType->Guid());
}

std::vector<WeaponUpgradeData> WeaponDataHolder::GetWeaponUpgradeData(const Channels::Gun& weaponType,
                                                                      int level) const {
    for (const WeaponStatData& stats : _weaponStatDatas) {
        if (stats.weaponType->IsSameAs(weaponType.Get())) return stats.GetWeaponUpgradeDatas(level);
    }
    return {};
}

std::vector<WeaponUpgradeData> WeaponDataHolder::GetWeaponUpgradeData(const Channels::Gun& weaponType,
                                                                      bool nextLevel) const {
    // The sum is an int, which selects the overload that takes a level; a bool would call this
    // same overload again.
    return GetWeaponUpgradeData(weaponType,
                                _weaponUpgradeController->GetUpgradeIndex(weaponType) + (nextLevel ? 1 : 0));
}

const PricingData* WeaponDataHolder::PriceOfLevel(const Channels::Gun& weaponType, int levelsAhead) const {
    const int level = _weaponUpgradeController->GetUpgradeIndex(weaponType) + levelsAhead;
    const auto table = GetWeaponUpgradeDataContainer(weaponType->Guid());
    // Levels start at -1 and price indexes at 0. A gun at -1 has index 0 as its own price and
    // index 1 for its first upgrade; at level 2 the next upgrade has index 3 - (-1) = 4.
    return table ? table->GetUpgradePrice(level - WeaponUpgrade::kBaseLevel) : nullptr;
}

const PricingData* WeaponDataHolder::OnWeaponBuyPricingDataRequested(Channels::Gun weaponType) const {
    return PriceOfLevel(weaponType, 0);
}

const PricingData* WeaponDataHolder::OnWeaponNextUpgradePricingDataRequested(Channels::Gun weaponType) const {
    return PriceOfLevel(weaponType, 1);
}

std::shared_ptr<WeaponUpgrade> WeaponDataHolder::OnWeaponUpgradeRequested(Channels::Gun weaponType) const {
    return _weaponUpgradeController->GetWeaponUpgrade(weaponType);
}

std::vector<WeaponUpgradeData> WeaponDataHolder::OnWeaponCurrentDataRequested(Channels::Gun weaponType) const {
    return GetWeaponUpgradeData(weaponType, /*nextLevel=*/false);
}

std::vector<WeaponUpgradeData> WeaponDataHolder::OnWeaponNextUpgradeDataRequested(Channels::Gun weaponType) const {
    return GetWeaponUpgradeData(weaponType, /*nextLevel=*/true);
}

}  // namespace Game
