/*
 * Keeps the player's stats in step with the equipped gun through modifiers. Equipping asks a
 * channel for the gun's current values and adds each one, tagged with the gun's Guid as its
 * source; removal strips whatever carries that tag. An upgrade is a removal followed by an equip.
 */
#include "game/progression/stats/PlayerStatContainer.h"

#include "game/progression/guns/WeaponDataHolder.h"
#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {

void PlayerStatContainer::Describe(Engine::Fields<PlayerStatContainer>& fields) {
    using Self = PlayerStatContainer;
    fields.Base<StatContainerABS>();
    fields.Add("_weaponDataHolder", &Self::_weaponDataHolder);
    fields.Add("_onWeaponRemoved", &Self::_onWeaponRemoved).Required();
    fields.Add("_onWeaponEquipped", &Self::_onWeaponEquipped).Required();
    fields.Add("_onWeaponUpgraded", &Self::_onWeaponUpgraded).Required();
    fields.Add("_onMainWeaponRequested", &Self::_onMainWeaponRequested).Required();
    fields.Add("_onWeaponCurrentDataRequested", &Self::_onWeaponCurrentDataRequested).Required();
}

void PlayerStatContainer::OnEnable() {
    Listen(_onWeaponEquipped, [this](Channels::Gun gun, auto...) { OnWeaponEquipped(gun); });
    Listen(_onWeaponRemoved, [this](Channels::Gun gun, auto...) { OnWeaponRemoved(gun); });
    Listen(_onWeaponUpgraded, [this](Channels::Gun gun, auto...) { OnWeaponUpgraded(gun); });
}

void PlayerStatContainer::OnWeaponEquipped(const Channels::Gun& weaponType) {
    for (const WeaponUpgradeData& data : _onWeaponCurrentDataRequested->RaiseEvent(weaponType)) {
        // A value whose kind the player has no stat for is skipped, and GetStat logs it.
        if (const auto stat = GetStat(data.StatType())) {
            stat->AddModifier({data.Value(), Tarnholt::StatSystem::StatModifierType::Flat, &weaponType->Guid()});
        }
    }
}

void PlayerStatContainer::OnWeaponRemoved(const Channels::Gun& weaponType) {
    RemoveSourceModifiers(&weaponType->Guid());
}

void PlayerStatContainer::OnWeaponUpgraded(const Channels::Gun& weaponType) {
    const Channels::Gun mainWeapon = _onMainWeaponRequested->RaiseEvent();
    // Other guns have no part in the player's stats, so their upgrades change nothing here.
    if (!weaponType->IsSameAs(mainWeapon.Get())) return;
    // Removal comes first, or the old values would stay: a gun going from 10 to 15 would add 25.
    OnWeaponRemoved(mainWeapon);
    OnWeaponEquipped(mainWeapon);
}

}  // namespace Game
