#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace QuorvaneGames::OssowayModule {

class IAdjustAnalyticsService;

/// Event names and tokens. The settings are read at each call, so remote values apply from when they arrive.
class OssowayUtility {
public:
    /// What that back-end sends for an event. A name that the table lacks stands for itself, after a warning.
    template <class TService>
    static std::string GetToken(std::string_view eventName) {
        return GetToken(eventName, std::same_as<TService, IAdjustAnalyticsService>);
    }

    /// "level12_start".
    template <std::integral Level>
    static std::string GetLevelEventName(Level level, std::string_view eventType) {
        return LevelEventName(level, eventType);
    }
    static std::string GetECPMEventName(int ecpm);
    static std::string GetCumulativeRevenueEventName(int revenueInCents);
    static std::string GetCumulativeRevenueCountEventName(int revenueInCents);

    // A name that the table lacks is no conversion event, and has the value 0.
    static bool IsConversionEvent(std::string_view eventName);
    static int ConversionValue(std::string_view eventName);
    static bool TryGetConversionValue(std::string_view eventName, int& conversionValue);

private:
    static std::string GetToken(std::string_view eventName, bool forAdjust);
    static std::string LevelEventName(const Engine::Value& level, std::string_view eventType);
};

}  // namespace QuorvaneGames::OssowayModule
