#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/shared/channels/Channel.h"

namespace Engine {
class Registry;
class SceneObject;
template <class T>
class ObjectPool;
}  // namespace Engine

namespace Game {
class ShopWeaponDataSO;
class SlideBar;
class WeaponTypeSO;
struct GeneralSettingsSaveData;
struct PlayerStatSummary;
struct WeaponShopSummary;
struct WeaponUpgrade;
class WeaponUpgradeData;
}  // namespace Game

namespace Tarnholt::Currency {
class CurrencyTypeSO;
struct PricingData;
}  // namespace Tarnholt::Currency

namespace Tarnholt::SaveSystem {
class SaveableEntity;
}

// Every kind of channel. The assets themselves are in assets/channels/.
namespace Tarnholt::Events::Channels {

using Gun = Engine::Ref<Game::WeaponTypeSO>;
using CurrencyKind = Engine::Ref<Currency::CurrencyTypeSO>;

using VoidEventChannelSO = BroadcastChannel<>;
using BoolEventChannelSO = BroadcastChannel<bool>;
using IntEventChannelSO = BroadcastChannel<int>;
using FloatEventChannelSO = BroadcastChannel<float>;
using StringEventChannelSO = BroadcastChannel<std::string_view>;
/// What to call when done, and a tag.
using ActionEventChannelSO = BroadcastChannel<const Engine::Action&, std::string_view>;
/// What to call on success, what on failure, and a tag.
using CompleteFailActionEventChannelSO =
    BroadcastChannel<const Engine::Action&, const Engine::Action&, std::string_view>;
using CurrencyValueEventChannelSO = BroadcastChannel<CurrencyKind, int>;
using GeneralSettingsEventChannelSO = BroadcastChannel<const Game::GeneralSettingsSaveData&>;
using SaveableListEventChannelSO = BroadcastChannel<std::vector<Engine::Ref<SaveSystem::SaveableEntity>>&>;
using UpdateUpgradePanelEventChannelSO = BroadcastChannel<Engine::Ref<Game::ShopWeaponDataSO>>;
/// A gun and an upgrade index.
using WeaponDataHolderEventChannelSO = BroadcastChannel<Gun, int>;

/// Something has happened to a gun.
class WeaponTypeEventChannelSO : public BroadcastChannel<Gun, bool, bool, bool, std::string_view> {
public:
    /// `needSound` and `sendEvent` ask the listeners for the sound and the analytics event that go with it.
    void RaiseEvent(Gun weaponType, bool needSound, bool sendEvent, bool doWithRewarded,
                    std::string_view upgradePlace = {}) const {
        onEventRaised.Raise(weaponType, needSound, sendEvent, doWithRewarded, upgradePlace);
    }
};

/// Asks for a screen fade: whether it is one in, its seconds, and the colour that it ends on.
class FadeChannelSO : public BroadcastChannel<bool, float, Engine::Color> {
public:
    void FadeIn(float duration) const { Fade(true, duration, Engine::kClear); }
    void FadeOut(float duration) const { Fade(false, duration, Engine::kBlack); }

private:
    using Channel::RaiseEvent;
    void Fade(bool fadeIn, float duration, Engine::Color color) const { RaiseEvent(fadeIn, duration, color); }
};

using BoolReturnEventChannelSO = RequestChannel<bool>;
using IntReturnEventChannelSO = RequestChannel<int>;
using FloatReturnEventChannelSO = RequestChannel<float>;
using TransformReturnEventChannelSO = RequestChannel<Engine::Ref<Engine::SceneObject>>;
using CurrencyValueReturnEventChannelSO = RequestChannel<int, CurrencyKind>;
using CurrencyValueReturnBoolEventChannelSO = RequestChannel<bool, CurrencyKind, int>;
using BoolReturnWeaponTypeEventChannelSO = RequestChannel<bool, Gun>;
using WeaponTypeReturnEventChannelSO = RequestChannel<Gun>;
/// The price lives in its asset.
using PricingDataReturnWeaponTypeEventChanelSO = RequestChannel<const Currency::PricingData*, Gun>;
using WeaponUpgradeReturnWeaponTypeEventChannelSO = RequestChannel<std::shared_ptr<Game::WeaponUpgrade>, Gun>;
/// Empty when the gun has no such values.
using WeaponUpgradeDataReturnWeaponTypeEventChannelSO = RequestChannel<std::vector<Game::WeaponUpgradeData>, Gun>;
using WeaponShopSummaryReturnWeaponTypeEventChannelSO = RequestChannel<std::shared_ptr<Game::WeaponShopSummary>, Gun>;
using WeaponShopSummaryListReturnWeaponTypeEventChannelSO =
    RequestChannel<std::vector<std::shared_ptr<Game::WeaponShopSummary>>,
                   const std::vector<Engine::Ref<Game::ShopWeaponDataSO>>&>;
using PlayerStatSummaryReturnEventChannelSO = RequestChannel<std::shared_ptr<Game::PlayerStatSummary>>;
using SlideBarPoolReturnEventChannelSO = RequestChannel<std::shared_ptr<Engine::ObjectPool<Game::SlideBar>>>;
using ItemPricingEventChannelSO = RequestChannel<bool, const Currency::PricingData&>;

void RegisterChannels(Engine::Registry& registry);

}  // namespace Tarnholt::Events::Channels

namespace Tarnholt {
namespace Channels = Events::Channels;
}

namespace Game {
namespace Channels = Tarnholt::Events::Channels;
}
