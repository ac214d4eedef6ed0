#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/start/Singleton.h"

namespace QuorvaneGames {

/// All that the framework needs of the floors above it. `app/` fills this in before the launch; what it leaves empty is
/// skipped.
struct UpperFloors : Fenwark::Singleton<UpperFloors> {
    /// The modules that the boot chain starts, by name: "Gatewick", "PrivacyPolicy", "Cofferly", "Verdane", "Nudgeon",
    /// "Ossoway" and "Lumora". A missing one counts as having reported.
    std::map<std::string, Engine::Callback<Fenwark::IStartable*()>, std::less<>> modules;

    template <class TModule>
    void AddModule(std::string name) {
        modules[std::move(name)] = []() -> Fenwark::IStartable* { return &TModule::Instance(); };
    }

    /// Calls back with the attribution id, which may be empty, once its back-end has reported `Initialized`.
    Engine::Callback<void(Engine::Callback<void(const std::string& attributionId)>)> whenAttributionStarted;

    /// The consent module calls it at the beginning of its start, and does not wait.
    Engine::Action startLocalization;

    /// The level utilities' events.
    struct LevelAnalytics {
        using Parameters = const Engine::ValueMap&;

        /// To Adjust: the custom event named after the level and "start", "complete", "fail" or "up".
        Engine::Callback<void(std::uint64_t level, std::string_view eventType)> sendLevelEvent;
        // To Firebase.
        Engine::Callback<void(const std::string& levelName, Parameters)> sendLevelStart;
        Engine::Callback<void(const std::string& levelName, bool success, Parameters)> sendLevelEnd;
        Engine::Callback<void(std::int64_t level, Parameters)> sendLevelUp;
    } levelAnalytics;
};

}  // namespace QuorvaneGames
