#pragma once

#include "game/level/boot/ILoadCommand.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class SceneAsset;
}

namespace Game {
class GameInitiator;
class LevelController;
class SettingsManager;
}  // namespace Game

namespace Tarnholt::Util::Loaders {
class LoadingBarController;
}

namespace Tarnholt::Commands::InitialLoadCommands {

/// Runs the boot steps, then moves to the gameplay scene and has the first level loaded.
/// It and all it refers to must be kept across scene loads.
class InitialLoadCommandExecuter : public CommandExecuter<ILoadCommand> {
public:
    static void Describe(Engine::Fields<InitialLoadCommandExecuter>& fields);

    float PercentageForPerCommand() const;
    /// Half for the steps and half for the time since they ended. It runs past 1, where the bar clamps it.
    float PercentComplete() const;

private:
    static constexpr float kDefaultWaitingSeconds = 0.5F;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void FinishInitialLoadingPhase();
    Engine::Routine SwitchToGameplay();

    Engine::Ref<Game::GameInitiator> _gameInitiator;
    Engine::Ref<Util::Loaders::LoadingBarController> _loader;
    float _waitingSecForFinishInitialLoading = kDefaultWaitingSeconds;
    Engine::Ref<Game::LevelController> _levelController;
    Engine::Ref<Game::SettingsManager> _settingsManager;
    Engine::Ref<Engine::SceneAsset> _mainSceneRef;
    Engine::Ref<Engine::SceneObject> _levelIndexerGO;
    Engine::Ref<Channels::FadeChannelSO> _fadeChannelSO;

    float _initialPercentage = 0;
    bool _commandsAreExecuting = false;
    float _timer = 0;
};

}  // namespace Tarnholt::Commands::InitialLoadCommands
