#pragma once

#include <string>

#include "engine/core/Object.h"

namespace QuorvaneGames::OssowayModule::inline Models {

/// One entry of the event table: what each back-end calls an event.
class AnalyticsEvent {
public:
    static void Describe(Engine::Fields<AnalyticsEvent>& fields);

    AnalyticsEvent() = default;
    AnalyticsEvent(std::string token, std::string adjustToken, bool isConversionEvent, int conversionValue,
                   bool overrideAdjustTokenForIos, std::string adjustTokenIOS);

    /// The game is an Android one, also where it runs on a desktop.
    const std::string& adjustToken(bool onAndroid = true) const {
        return _overrideAdjustTokenForIOS && !onAndroid ? _adjustTokenIOS : _adjustToken;
    }

    /// For every back-end but Adjust.
    std::string token;
    bool isConversionEvent = false;
    int conversionValue = 0;

private:
    std::string _adjustToken;
    bool _overrideAdjustTokenForIOS = false;
    std::string _adjustTokenIOS;
};

}  // namespace QuorvaneGames::OssowayModule::inline Models
