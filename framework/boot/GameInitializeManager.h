#pragma once

#include <memory>
#include <span>
#include <string>

#include "framework/logging/Logger.h"
#include "framework/start/SingletonBehaviour.h"

namespace QuorvaneGames::GameUtilities::inline Managers {

/// The loading scene's boot object. It loads the game scene with its activation held back, starts the modules in a
/// fixed chain, and lets the scene in when the last has reported. Any result advances the chain; the boot itself
/// reports none.
class GameInitializeManager final : public Fenwark::AsyncSingletonBehaviour<GameInitializeManager> {
public:
    /// Lets the game scene activate.
    void LoadGame();

    /// This launch runs a higher version than the last one did.
    bool GameUpdated() const { return _gameUpdated; }
    /// The boot steps done.
    int InitializationProgress() const { return _stepsDone; }
    /// Stops at 0.9 while activation is held back.
    float SceneLoadingProgress() const { return _sceneLoadingProgress; }
    /// The boot steps, and one for the scene load.
    int TotalSteps() const { return _totalSteps; }

    Engine::Event<> InitializationStarted;
    /// Raised once, when every step is done and the scene is ready to activate.
    Engine::Event<> InitializationFinished;
    /// From 0 to 1, at each step and every 0.1 s.
    Engine::Event<float> InitializationProgressChanged;

private:
    /// The links of the chain, one a module.
    enum class Link {
        PlayerData,
        Consent,
        RemoteSettings,
        ForcedUpdate,
        PrivacyPolicy,
        Inventory,
        Rating,
        Notifications,
        Analytics,
        Advertising
    };
    struct ChainLink;
    /// The links in the order in which they start. The game scene may activate once the last has reported.
    static std::span<const ChainLink> Chain();

    void OnCreate() override { Owner().KeepAcrossLoads(); }
    void OnStart() override;
    void OnQuit() override;
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    Engine::Routine SampleSceneLoad();

    /// Starts the links that wait for this one, or, after the last, lets the game scene in.
    void StartLinksAfter(Link reported);
    /// Prepares and starts its module, and counts a step when that has reported.
    void Start(const ChainLink& link);
    Fenwark::IAsyncInitialize& StartModule(Link link);
    void IncrementProgress();
    void RaiseProgress();

    void RegisterConfig();
    void CheckIfNewVersionInstalled();
    void CheckAdIdAndOpenDebugMenu();
    void OpenDebugMenuFor(const std::string& adId);
    void InitializeFacebook();
    void FBInitCallback();

    QuorvaneGames::Utilities::Logger& Logger() const;

    std::shared_ptr<Engine::SceneLoad> _loadingSceneOperation;
    bool _gameUpdated = false;
    int _stepsDone = 0;
    float _sceneLoadingProgress = 0;
    /// The chain's first link and the scene load; the start adds the other links.
    int _totalSteps = 2;
};

}  // namespace QuorvaneGames::GameUtilities::inline Managers
