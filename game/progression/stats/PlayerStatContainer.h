/*
 * Declares a stat container fed by gun events: it listens to three channels and queries two
 * others, while the stats and their lookup come from the base class.
 */
#pragma once

#include "game/progression/guns/WeaponStatTypeSO.h"
#include "game/progression/stats/StatContainerABS.h"
#include "game/shared/channels/Channels.h"

namespace Game {

class WeaponDataHolder;

/// The player's gun stats: level 0 of its own table, plus the main gun's values as flat modifiers.
class PlayerStatContainer : public StatContainerABS<WeaponStatTypeSO> {
public:
    static void Describe(Engine::Fields<PlayerStatContainer>& fields);

private:
    void OnEnable() override;
    // Adds modifiers without clearing earlier ones, so each equip needs a removal before the next
    // for the same gun.
    void OnWeaponEquipped(const Channels::Gun& weaponType);
    void OnWeaponRemoved(const Channels::Gun& weaponType);
    void OnWeaponUpgraded(const Channels::Gun& weaponType);

    Engine::Ref<WeaponDataHolder> _weaponDataHolder;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponRemoved;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponEquipped;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponUpgraded;
    // Asked at each upgrade, so no copy of the main gun is kept here.
    Engine::Ref<Channels::WeaponTypeReturnEventChannelSO> _onMainWeaponRequested;
    Engine::Ref<Channels::WeaponUpgradeDataReturnWeaponTypeEventChannelSO> _onWeaponCurrentDataRequested;
};

}  // namespace Game
