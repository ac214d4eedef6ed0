#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Callback.h"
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

/// A call into a floor above. It has no default and no empty state: one that is left out does not build, and a null
/// function is refused where it is given.
template <class Signature>
class Seam;

template <class R, class... Args>
class Seam<R(Args...)> {
public:
    template <class Function>
        requires(!std::same_as<std::remove_cvref_t<Function>, Seam> &&
                 !std::same_as<std::remove_cvref_t<Function>, std::nullptr_t> &&
                 std::is_invocable_r_v<R, Function&, Args...>)
    Seam(Function function) : _call(std::move(function)) {
        if (!_call) throw std::invalid_argument("A seam to the floors above was given no function.");
    }

    R operator()(Args... args) const { return _call(std::forward<Args>(args)...); }

private:
    Engine::Callback<R(Args...)> _call;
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

/// The level utilities' events.
struct LevelAnalytics {
    using Parameters = const Engine::ValueMap&;

    /// To Adjust: the custom event named after the level and "start", "complete", "fail" or "up".
    Seam<void(std::uint64_t level, std::string_view eventType)> sendLevelEvent;
    // To Firebase.
    Seam<void(const std::string& levelName, Parameters)> sendLevelStart;
    Seam<void(const std::string& levelName, bool success, Parameters)> sendLevelEnd;
    Seam<void(std::int64_t level, Parameters)> sendLevelUp;
};

/// All that the framework needs of the floors above it. Like the chain's modules, none of these has a default.
struct Seams {
    ChainModules chainModules;

    /// Calls back with the attribution id, which may be empty, once its back-end has reported `Initialized`.
    Seam<void(Engine::Callback<void(const std::string& attributionId)>)> whenAttributionStarted;

    /// The consent module calls it at the beginning of its start, and does not wait.
    Seam<void()> startLocalization;

    LevelAnalytics levelAnalytics;
};

/// Where `app/` connects the floors above, whole, before the launch. Until then the boot refuses to start, and any
/// other use of them throws.
class UpperFloors : public Fenwark::Singleton<UpperFloors> {
public:
    void Connect(Seams seams) { _seams.emplace(std::move(seams)); }
    void Disconnect() { _seams.reset(); }
    bool IsConnected() const { return _seams.has_value(); }

    Seams& Connected() {
        if (!_seams) throw std::logic_error("The floors above the framework are not connected.");
        return *_seams;
    }

private:
    std::optional<Seams> _seams;
};

}  // namespace QuorvaneGames
