#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "services/analytics/IAnalyticsService.h"

// The parameters are named for the reader; the default operations use none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace QuorvaneGames::OssowayModule::Services::GamingServices {

/// The gaming services' analytics. An operation that a back-end does not override is unavailable.
class IGamingServicesAnalyticsService : public IAnalyticsService {
public:
    using Text = std::string_view;
    using Index = std::optional<int>;
    using Any = const Engine::Value&;
    using Data = const Parameters&;

    // The event data has no default in this interface: a caller with nothing to add passes
    // std::nullopt, which is not the same as an empty map.
    virtual void SendGameStart(Data eventData) { Unavailable(); }
    // The index is optional, so std::nullopt means that none is given, while 0 is an index like
    // any other.
    virtual void SendGameOver(Index index, Text name, Data eventData) { Unavailable(); }
    // Mark overrides with the override keyword. One whose parameters differ, say a plain int for
    // Index, would be a new function, and calls through the interface would still end in
    // Unavailable().
    virtual void SendLevelStart(Index index, Text name, Data eventData) { Unavailable(); }
    virtual void SendLevelEnd(Index index, Text name, Data eventData) { Unavailable(); }
    virtual void SendLevelFail(Index levelIndex, Text name, Data eventData) { Unavailable(); }
    virtual void SendLevelQuit(Index levelIndex, Text name, Data eventData) { Unavailable(); }
    virtual void SendLevelSkip(Index levelIndex, Text name, Data eventData) { Unavailable(); }
    virtual void SendLevelUp(Index levelIndex, Text name, Data eventData) { Unavailable(); }
    virtual void SendScreenView(Text name, Data eventData) { Unavailable(); }
    virtual void SendCutSceneStart(Text name, Data eventData) { Unavailable(); }
    virtual void SendCutSceneSkip(Text name, Data eventData) { Unavailable(); }
    virtual void SendFirstInteraction(Text actionId, Data eventData) { Unavailable(); }
    virtual void SendTutorialBegin(Text tutorialId, Data eventData) { Unavailable(); }
    // A step's index is a plain int and so cannot be left out, unlike a level's.
    virtual void SendTutorialStep(int stepIndex, Text tutorialId, Data eventData) { Unavailable(); }
    virtual void SendTutorialEnd(Text tutorialId, Data eventData) { Unavailable(); }
    virtual void SendTutorialSkip(Text tutorialId, Data eventData) { Unavailable(); }
    virtual void SendNotificationEnable(Data eventData) { Unavailable(); }
    virtual void SendNotificationClick(Text messageId, Data eventData) { Unavailable(); }
    virtual void SendChatMsgSent(Data eventData) { Unavailable(); }
    virtual void SendAchievementUnlocked(Text achievementId, Data eventData) { Unavailable(); }
    virtual void SendAchievementStep(int stepIndex, Text achievementId, Data eventData) { Unavailable(); }
    virtual void SendUserSignUp(Text authNetwork, Data eventData) { Unavailable(); }
    // Four texts in a row: the compiler cannot tell a swapped sender and recipient, so check the
    // order at each call.
    virtual void SendSocialShare(Text shareType, Text socialNetwork, Text senderId, Text recipientId, Data eventData) {
        Unavailable();
    }
    virtual void SendSocialAccept(Text shareType, Text socialNetwork, Text senderId, Text recipientId, Data eventData) {
        Unavailable();
    }
    // The five ad operations share one parameter list, so a back-end can route them through a
    // single helper.
    virtual void SendAdOffer(bool rewarded, Text network, Text placementId, Data eventData) { Unavailable(); }
    virtual void SendAdStart(bool rewarded, Text network, Text placementId, Data eventData) { Unavailable(); }
    virtual void SendAdComplete(bool rewarded, Text network, Text placementId, Data eventData) { Unavailable(); }
    virtual void SendAdSkip(bool rewarded, Text network, Text placementId, Data eventData) { Unavailable(); }
    virtual void SendPostAdAction(bool rewarded, Text network, Text placementId, Data eventData) { Unavailable(); }
    // The store type is an Engine::Value and not a text, so an override must check which kind of
    // value it holds before reading it.
    virtual void SendStoreOpen(Any storeType, Data eventData) { Unavailable(); }
    virtual void SendStoreItemClick(Any storeType, Text itemId, Text itemName, Data eventData) { Unavailable(); }
    // The amount is a float, which holds whole numbers exactly only up to 16,777,216; 16,777,217
    // arrives as 16,777,216. The level is a text here, not an Index as in the level operations.
    virtual void SendItemAcquired(Any currencyType, Text transactionContext, float amount, Text itemId, Text itemType,
                                  Text level, Text transactionId, Data eventData) {
        Unavailable();
    }

protected:
    // Calls from the default bodies are virtual, so they reach the back-end's version even where
    // that is private, as in NullService.
    virtual void Unavailable() = 0;
};

}  // namespace QuorvaneGames::OssowayModule::Services::GamingServices

#pragma GCC diagnostic pop
