#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Value.h"
#include "framework/start/InitializationResult.h"
#include "framework/start/Singleton.h"

namespace QuorvaneGames {

/// A module of the boot chain that lives on a floor above: how to reach its single instance, which is made when the
/// chain first starts it.
class ChainModule {
public:
    template <class TModule>
    static ChainModule Of() {
        return ChainModule([]() -> Fenwark::IStartable* { return &TModule::Instance(); });
    }

    explicit ChainModule(Engine::Callback<Fenwark::IStartable*()> instance) : _instance(std::move(instance)) {}

    Fenwark::IStartable& Instance() const { return *_instance(); }

private:
    Engine::Callback<Fenwark::IStartable*()> _instance;
};

/// The boot chain's modules of the floors above, each in its place. A module has no default, so leaving one out does
/// not build.
struct ChainModules {
    ChainModule forcedUpdate;
    ChainModule privacyPolicy;
    ChainModule inventory;
    ChainModule rating;
    ChainModule notifications;
    ChainModule analytics;
    ChainModule advertising;
};

/// All that the framework needs of the floors above it. `app/` fills this in before the launch.
struct UpperFloors : Fenwark::Singleton<UpperFloors> {
    /// The boot refuses to start without them. Of the members below, what is left empty is skipped.
    std::optional<ChainModules> chainModules;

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
