#pragma once

#include <memory>
#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"
#include "game/progression/unlock/WeaponShopSummary.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Button;
class Image;
class Sprite;
}  // namespace Engine

namespace Game {

/// An entry of the armory, and how its gun stands.
struct ShopData {
    Engine::Ref<ShopWeaponDataSO> shopWeaponData;
    std::shared_ptr<WeaponShopSummary> weaponShopSummary;
};

/// One gun in the armory's strip.
class WeaponCard : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponCard>& fields);

    void Setup(const ShopData& shopData);
    void CheckStars(const ShopData& shopData) const;
    void SwitchWeaponShopStatus(WeaponShopStatus weaponShopStatus);
    /// The card's tap: it selects the gun, and equips one that is owned. Ignored while the gun in hand is being
    /// swapped.
    void RegisterCurrentShopData();

    /// Whether the gun has been looked at.
    bool GetSignObjectStatus() const { return _onGetVisitedWeaponStatus->RaiseEvent(_weaponType); }
    void SetSignObject(bool status) const { _signOBJ->SetActive(status); }

    const Channels::Gun& WeaponType() const { return _weaponType; }
    int StarCount() const { return static_cast<int>(_starsGO.size()); }

private:
    void Check(const Engine::Reader& reader) override;

    Engine::HapticPreset _vibrationType = Engine::HapticPreset::Selection;
    std::vector<Engine::Ref<Engine::SceneObject>> _starsGO;
    /// By `WeaponShopStatus`.
    std::vector<Engine::Ref<Engine::Sprite>> _weaponCardBackgrounds;
    Engine::Ref<Engine::Image> _weaponCardBackground;
    Engine::Ref<Engine::Image> _weaponImage;
    Engine::Ref<Engine::Button> _cardButton;
    /// Marks the gun as new.
    Engine::Ref<Engine::SceneObject> _signOBJ;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onAddVisitedWeapoStatus;
    Engine::Ref<Channels::BoolReturnWeaponTypeEventChannelSO> _onGetVisitedWeaponStatus;
    /// Whether the gun in hand is being swapped; nobody answers when there is none.
    Engine::Ref<Channels::BoolReturnEventChannelSO> _onSwappingRequest;

    ShopData _shopData;
    WeaponShopStatus _weaponShopStatus = WeaponShopStatus::Available;
    Channels::Gun _weaponType;
};

}  // namespace Game
