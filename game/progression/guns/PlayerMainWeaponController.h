#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/save/ISaveable.h"

namespace Game {

/// Knows which gun the player holds, and announces each change.
class PlayerMainWeaponController : public Engine::Component, public Tarnholt::SaveSystem::ISaveable {
public:
    static void Describe(Engine::Fields<PlayerMainWeaponController>& fields);

    /// Empty while there is no main gun.
    std::string_view MainWeaponKey() const;
    /// Announces the new gun, but not the old one's removal.
    void EquipWeapon(const Channels::Gun& weaponType);
    /// Without a main gun, equips the catalogue's last one that the player owns. False when there is still none.
    bool EnsureMainWeapon();

    std::string_view SavedTypeName() const override { return "PlayerMainWeaponController"; }
    Engine::Value CaptureState() const override { return MainWeaponKey(); }
    /// A guid that names no gun equips nothing.
    void RestoreState(const Engine::Value& state) override;

private:
    void OnEnable() override;
    void OnMainWeaponChanged(Channels::Gun weaponType, bool needSound, bool sendEvent, bool doWithRewarded,
                             std::string_view place);
    Channels::Gun OnMainWeaponRequested() const { return _mainWeapon; }

    Channels::Gun _mainWeapon;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _changeMainWeapon;
    Engine::Ref<Channels::WeaponTypeReturnEventChannelSO> _onMainWeaponRequested;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponRemoved;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponEquipped;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onAddVisitedWeapoStatus;
    Engine::Ref<Channels::WeaponUpgradeReturnWeaponTypeEventChannelSO> _onWeaponUpgradeRequested;
};

}  // namespace Game
