#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progression/guns/WeaponUpgrade.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/save/ISaveable.h"

namespace Game {

class WeaponDataHolder;

/// Owns every gun's record, and applies purchases and upgrades to them. Whether one is allowed, and its payment, are
/// the business of whoever announces it.
///
/// It must be enabled and restored before the main gun and the player's stats, which read the records.
class WeaponUpgradeController : public Engine::Component, public Tarnholt::SaveSystem::ISaveable {
public:
    static void Describe(Engine::Fields<WeaponUpgradeController>& fields);

    /// The live record, made at the first asking: later changes show through it.
    std::shared_ptr<WeaponUpgrade> GetWeaponUpgrade(const Channels::Gun& weaponType);
    /// The same by guid.
    std::shared_ptr<WeaponUpgrade> WeaponTypeCheck(const std::string& weaponTypeKey);

    bool DidBuyTheWeapon(const Channels::Gun& weaponType) { return GetWeaponUpgrade(weaponType)->bought; }
    int GetUpgradeIndex(const Channels::Gun& weaponType) { return GetWeaponUpgrade(weaponType)->upgradeLevel; }
    int GetTotalUpgradeCount(std::string_view weaponTypeKey) const;

    std::string_view SavedTypeName() const override { return "WeaponUpgradeController"; }
    Engine::Value CaptureState() const override;
    void RestoreState(const Engine::Value& state) override;

private:
    void OnEnable() override;
    void OnWeaponBought(Channels::Gun weaponType, bool needSound, bool sendEvent, bool isBoughtWithRewarded,
                        std::string_view place);
    void OnWeaponUpgraded(Channels::Gun weaponType, bool needSound, bool sendEvent, bool isUpgradeWithRewarded,
                          std::string_view place);

    Engine::Ref<WeaponDataHolder> _weaponDataHolder;
    /// By guid, in the order of their making, which is the order in the save file.
    std::vector<std::pair<std::string, std::shared_ptr<WeaponUpgrade>>> _weaponInfos;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponUpgraded;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponBought;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _changeMainWeapon;
    Engine::Ref<Channels::VoidEventChannelSO> _onSave;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onLevelIndexRequested;
};

}  // namespace Game
