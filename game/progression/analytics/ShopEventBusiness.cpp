/*
 * Builds the Firebase events for buying and upgrading shop items and for claiming lootboxes. Each
 * method fills its own parameter map, moves it into one `Send` and keeps no state between calls.
 * Level indexes and upgrade levels arrive counting from 0 and are raised by one on the way out.
 */
#include "game/progression/analytics/ShopEventBusiness.h"

#include "engine/core/Format.h"

namespace Tarnholt::Integration::EventBusiness {
namespace {

// Gives the text that is reported as "claimed_from". Reports group by these strings, so they must
// not follow a renaming of the enumerators.
std::string_view NameOf(LootboxClaimPoint point) {
    switch (point) {
        case LootboxClaimPoint::CompletePanel: return "complete_panel";
        case LootboxClaimPoint::Shop: return "shop";
    }
    // Reached only by a value outside the enumerators above. A new claim point needs its own case,
    // or it is reported with an empty name.
    return {};
}

}  // namespace

void ShopItemEventBusiness::ShopItemPurchase(int levelIndex, std::string_view itemName, int rewardedWatched,
                                             int rewardedNeeded, bool claimRewarded) {
    Engine::ValueMap parameters = GetFreshParametersWithLevelIndex(levelIndex + 1);
    parameters.Append("item_name", itemName);
    parameters.Append("rewarded_watched", rewardedWatched);
    parameters.Append("rewarded_needed", rewardedNeeded);
    // The flag is turned into text before it is added, as in `ShopItemUpgrade`.
    parameters.Append("claim_rewarded", Engine::ToText(claimRewarded));
    Send(AnalyticsServiceType::Firebase, "shop_item_purchase", std::move(parameters));
}

void ShopItemEventBusiness::ShopItemUpgrade(int levelIndex, std::string_view itemName, int itemUpgradeLevel,
                                            bool claimRewarded, std::string_view upgradePlace) {
    Engine::ValueMap parameters = GetFreshParametersWithLevelIndex(levelIndex + 1);
    parameters.Append("item_name", itemName);
    // An item at `itemUpgradeLevel` 0 is reported as level 1, and one at 4 as level 5.
    parameters.Append("item_upgrade_level", itemUpgradeLevel + 1);
    parameters.Append("claim_rewarded", Engine::ToText(claimRewarded));
    parameters.Append("upgrade_place", upgradePlace);
    Send(AnalyticsServiceType::Firebase, "shop_item_upgrade", std::move(parameters));
}

void ShopItemEventBusiness::ShopItemUpgradeTotal(std::string_view itemName, int itemUpgradeLevel,
                                                 int boughtRewardedCount, int boughtCurrencyCount) {
    // Starts from an empty map, since this total belongs to an item and the method is given no
    // level index.
    Engine::ValueMap parameters;
    parameters.Append("item_name", itemName);
    parameters.Append("item_upgrade_level", itemUpgradeLevel + 1);
    parameters.Append("bought_rewarded_count", boughtRewardedCount);
    parameters.Append("bought_currency_count", boughtCurrencyCount);
    Send(AnalyticsServiceType::Firebase, "shop_item_upgrade_total", std::move(parameters));
}

void LootboxEventBusiness::OnLootboxClaim(std::string_view itemName, int levelIndex, bool getWithRewarded,
                                          LootboxClaimPoint lootboxClaimPoint) {
    Engine::ValueMap parameters = GetFreshParametersWithLevelIndex(levelIndex + 1);
    parameters.Append("item_name", itemName);
    parameters.Append("get_with_rewarded", getWithRewarded);
    parameters.Append("claimed_from", NameOf(lootboxClaimPoint));
    Send(AnalyticsServiceType::Firebase, "lootbox_claim", std::move(parameters));
}

}  // namespace Tarnholt::Integration::EventBusiness
