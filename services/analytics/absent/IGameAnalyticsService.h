/*
 * Declares the operations of a game-analytics back-end, with default bodies that all end in
 * Unavailable(). A back-end overrides what it supports and must define Unavailable(), which
 * decides what the rest do; NullService logs a warning there. Texts arrive as views and fields by
 * reference, so an override that holds an event for later must copy them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "services/analytics/IAnalyticsService.h"

// The parameters are named for the reader; the default operations use none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace QuorvaneGames::OssowayModule::Services::GameAnalytics {

// Undefined comes first in each of these enums, so a value-initialised one is Undefined and not a
// real choice.
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class AdError { Undefined, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };
// After Undefined the values rise in severity, so they can be compared in order.
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };
enum class ResourceFlowType { Undefined, Source, Sink };
enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// A game-analytics vendor. An operation that a back-end does not override is unavailable.
class IGameAnalyticsService : public IAnalyticsService {
public:
    using Text = std::string_view;
    using Fields = const Parameters&;

    // The default {} is an optional without a value, which differs from an empty map. Default
    // arguments follow the static type of the call, so an override that states others changes them
    // only for calls through its own class.
    virtual void SendDesignEvent(Text eventName, Fields customFields = {}) { Unavailable(); }
    // Overriding one overload hides the others for calls through the derived class, unless it adds
    // a using-declaration; calls through this interface still see them all.
    virtual void SendDesignEvent(Text eventName, float eventValue, Fields customFields = {}) { Unavailable(); }
    virtual void SendErrorEvent(ErrorSeverity severity, Text message, Fields customFields = {}) { Unavailable(); }
    virtual void SendResourceEvent(ResourceFlowType flowType, Text currency, float amount, Text itemType, Text itemId,
                                   Fields customFields = {}) {
        Unavailable();
    }
    virtual void SendAdEvent(AdAction adAction, AdType adType, Text adSdkName, Text adPlacement,
                             Fields customFields = {}) {
        Unavailable();
    }
    // The fifth argument's type picks the overload: an integer is a duration, while an AdError is
    // a scoped enum and never converts to one.
    virtual void SendAdEvent(AdAction adAction, AdType adType, Text adSdkName, Text adPlacement, std::int64_t duration,
                             Fields customFields = {}) {
        Unavailable();
    }
    virtual void SendAdEvent(AdAction adAction, AdType adType, Text adSdkName, Text adPlacement, AdError noAdReason,
                             Fields customFields = {}) {
        Unavailable();
    }
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, Text progression01,
                                      Fields customFields = {}) {
        Unavailable();
    }
    // A number in third place is the score and a text there is progression02, so a level number
    // meant as a progression step must be passed as text.
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, Text progression01, int score,
                                      Fields customFields = {}) {
        Unavailable();
    }
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, Text progression01, Text progression02,
                                      Fields customFields = {}) {
        Unavailable();
    }
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, Text progression01, Text progression02,
                                      int score, Fields customFields = {}) {
        Unavailable();
    }
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, Text progression01, Text progression02,
                                      Text progression03, Fields customFields = {}) {
        Unavailable();
    }
    virtual void SendProgressionEvent(ProgressionStatus progressionStatus, Text progression01, Text progression02,
                                      Text progression03, int score, Fields customFields = {}) {
        Unavailable();
    }
    // Takes no custom fields, unlike the other operations. Seven of its texts stand in two runs
    // around the revenue, and swapped ones still compile.
    virtual void SendImpressionEvent(Text adUnitId, Text adUnitFormat, Text networkName, Text placement,
                                     Text creativeId, double revenue, Text countryCode, Text sdkName, Text sdkVersion,
                                     Text rawData) {
        Unavailable();
    }

protected:
    // Protected, so callers holding the interface cannot reach it, yet pure, so a concrete
    // back-end has to choose its behaviour.
    virtual void Unavailable() = 0;
};

}  // namespace QuorvaneGames::OssowayModule::Services::GameAnalytics

#pragma GCC diagnostic pop
