#pragma once

#include <string_view>

#include "game/progression/analytics/EventBusiness.h"

// The events of the armory and of the guns that the player gets. A `levelIndex` counts from 0.
namespace Tarnholt::Integration::EventBusiness {

class ShopEventBusiness : public EventBusiness {
public:
    void ShopVisit() { Send(AnalyticsServiceType::Firebase, "shop_visit"); }
};

/// An `itemUpgradeLevel` counts from 0, and is reported counting from 1.
class ShopItemEventBusiness : public EventBusiness {
public:
    void ShopItemPurchase(int levelIndex, std::string_view itemName, int rewardedWatched, int rewardedNeeded,
                          bool claimRewarded);
    void ShopItemUpgrade(int levelIndex, std::string_view itemName, int itemUpgradeLevel, bool claimRewarded,
                         std::string_view upgradePlace);
    void ShopItemUpgradeTotal(std::string_view itemName, int itemUpgradeLevel, int boughtRewardedCount,
                              int boughtCurrencyCount);
};

enum class LootboxClaimPoint { CompletePanel, Shop };

class LootboxEventBusiness : public EventBusiness {
public:
    void OnLootboxClaim(std::string_view itemName, int levelIndex, bool getWithRewarded,
                        LootboxClaimPoint lootboxClaimPoint);
};

}  // namespace Tarnholt::Integration::EventBusiness
