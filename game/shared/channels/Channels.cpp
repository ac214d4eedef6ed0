/*
 * Registers every channel type under a text name, which ties the asset data to the C++ type. Most
 * of the types are aliases of the `Channel` template, so a new alias with a signature already in
 * use would be the same C++ type under a second name.
 */
#include "game/shared/channels/Channels.h"

#include "engine/assets/Registry.h"

namespace Tarnholt::Events::Channels {

void RegisterChannels(Engine::Registry& registry) {
    registry.Add<VoidEventChannelSO>("VoidEventChannelSO");
    registry.Add<BoolEventChannelSO>("BoolEventChannelSO");
    registry.Add<IntEventChannelSO>("IntEventChannelSO");
    registry.Add<FloatEventChannelSO>("FloatEventChannelSO");
    registry.Add<StringEventChannelSO>("StringEventChannelSO");
    registry.Add<ActionEventChannelSO>("ActionEventChannelSO");
    registry.Add<CompleteFailActionEventChannelSO>("CompleteFailActionEventChannelSO");
    registry.Add<CurrencyValueEventChannelSO>("CurrencyValueEventChannelSO");
    registry.Add<GeneralSettingsEventChannelSO>("GeneralSettingsEventChannelSO");
    // A broadcast that still gathers a result: the listeners get a vector by reference and add
    // themselves to it.
    registry.Add<SaveableListEventChannelSO>("SaveableListEventChannelSO");
    registry.Add<UpdateUpgradePanelEventChannelSO>("UpdateUpgradePanelEventChannelSO");
    registry.Add<WeaponDataHolderEventChannelSO>("WeaponDataHolderEventChannelSO");
    // This channel and the fade channel are derived classes, not aliases, and bring their own ways
    // to raise the event.
    registry.Add<WeaponTypeEventChannelSO>("WeaponTypeEventChannelSO");
    registry.Add<FadeChannelSO>("FadeChannelSO");
    // From here on the channels return an answer. Only the last listener's counts: if one says
    // true and the next false, the caller gets false, so a question should have a single listener.
    registry.Add<BoolReturnEventChannelSO>("BoolReturnEventChannelSO");
    registry.Add<IntReturnEventChannelSO>("IntReturnEventChannelSO");
    registry.Add<FloatReturnEventChannelSO>("FloatReturnEventChannelSO");
    registry.Add<TransformReturnEventChannelSO>("TransformReturnEventChannelSO");
    registry.Add<CurrencyValueReturnEventChannelSO>("CurrencyValueReturnEventChannelSO");
    // Takes an int besides the currency and answers with a bool; the channel before it takes the
    // currency alone and answers with an int.
    registry.Add<CurrencyValueReturnBoolEventChannelSO>("CurrencyValueReturnBoolEventChannelSO");
    registry.Add<BoolReturnWeaponTypeEventChannelSO>("BoolReturnWeaponTypeEventChannelSO");
    registry.Add<WeaponTypeReturnEventChannelSO>("WeaponTypeReturnEventChannelSO");
    registry.Add<PricingDataReturnWeaponTypeEventChanelSO>("PricingDataReturnWeaponTypeEventChanelSO");
    registry.Add<WeaponUpgradeReturnWeaponTypeEventChannelSO>("WeaponUpgradeReturnWeaponTypeEventChannelSO");
    registry.Add<WeaponUpgradeDataReturnWeaponTypeEventChannelSO>("WeaponUpgradeDataReturnWeaponTypeEventChannelSO");
    registry.Add<WeaponShopSummaryReturnWeaponTypeEventChannelSO>("WeaponShopSummaryReturnWeaponTypeEventChannelSO");
    registry.Add<WeaponShopSummaryListReturnWeaponTypeEventChannelSO>(
        "WeaponShopSummaryListReturnWeaponTypeEventChannelSO");
    registry.Add<PlayerStatSummaryReturnEventChannelSO>("PlayerStatSummaryReturnEventChannelSO");
    registry.Add<SlideBarPoolReturnEventChannelSO>("SlideBarPoolReturnEventChannelSO");
    registry.Add<ItemPricingEventChannelSO>("ItemPricingEventChannelSO");
}

}  // namespace Tarnholt::Events::Channels
