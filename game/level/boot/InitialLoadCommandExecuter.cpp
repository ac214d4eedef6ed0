/*
 * Runs the registered boot steps in order, then starts the game and switches to the gameplay
 * scene. `OnStart` sorts and launches the steps, and the base class's `onExecutionComplete` leads
 * to `FinishInitialLoadingPhase`, which starts the `SwitchToGameplay` routine.
 * `_commandsAreExecuting` holds the progress bar still until the steps have ended.
 */
#include "game/level/boot/InitialLoadCommandExecuter.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "game/level/boot/LoadingBarController.h"
#include "game/level/loading/LevelController.h"
#include "game/progression/guns/GameInitiator.h"
#include "game/shared/settings/SettingsManager.h"

namespace Tarnholt::Commands::InitialLoadCommands {
namespace {

constexpr float kFadeSeconds = 2;
constexpr double kSettleSeconds = 2;
/// How much of the gap to the true progress the bar closes in a frame.
constexpr float kBarFollow = 0.1F;

}  // namespace

void InitialLoadCommandExecuter::Describe(Engine::Fields<InitialLoadCommandExecuter>& fields) {
    using Self = InitialLoadCommandExecuter;
    fields.Add("_gameInitiator", &Self::_gameInitiator).Required();
    fields.Add("_loader", &Self::_loader);
    fields.Add("_waitingSecForFinishInitialLoading", &Self::_waitingSecForFinishInitialLoading);
    fields.Add("_levelController", &Self::_levelController).Required();
    fields.Add("_settingsManager", &Self::_settingsManager).Required();
    fields.Add("_mainSceneRef", &Self::_mainSceneRef).Required();
    fields.Add("_levelIndexerGO", &Self::_levelIndexerGO);
    fields.Add("_fadeChannelSO", &Self::_fadeChannelSO).Required();
}

float InitialLoadCommandExecuter::PercentageForPerCommand() const {
    // The floor of 1 avoids dividing by zero when no step has registered.
    return 1.0F / static_cast<float>(std::max(CommandCount(), 1));
}

float InitialLoadCommandExecuter::PercentComplete() const {
    const float waited =
        _waitingSecForFinishInitialLoading > 0 ? Engine::Clamp01(_timer / _waitingSecForFinishInitialLoading) : 1;
    // A step that is not there, or has gone with its scene, has nothing left to do.
    const float current = _currentCommand ? _currentCommand->Percentage() : 1;
    // With four steps, index 1, a current step at 0.5 and no time waited, this is 0.25 * 1.5 / 2 =
    // 0.1875.
    return (waited + PercentageForPerCommand() * (static_cast<float>(_commandIndex) + current)) / 2;
}

void InitialLoadCommandExecuter::OnCreate() {
    onExecutionComplete.Subscribe({this, &InitialLoadCommandExecuter::FinishInitialLoadingPhase});
}

void InitialLoadCommandExecuter::OnStart() {
    Engine::LogInfo("INITIAL LOAD STARTING");
    Engine::LogInfo("INITIAL LOADER LOADED");
    if (_loader) _loader->SetPercentage(0);
    // Set before the start, because steps that finish at once would clear it inside
    // `StartExecution`. Setting it afterwards would leave the bar stuck.
    _commandsAreExecuting = true;
    // Highest order first. Steps of equal order keep the order in which they registered.
    std::ranges::stable_sort(_commands, std::greater(), [](const auto& command) { return command->Order(); });
    StartExecution();
}

void InitialLoadCommandExecuter::OnUpdate() {
    if (_commandsAreExecuting) return;
    _timer += Engine::Time::Delta();
    // Towards a steady 1, the bar goes 0.1, 0.19, 0.271 and so on.
    _initialPercentage += (PercentComplete() - _initialPercentage) * kBarFollow;
    if (_loader && _loader->Owner().IsActive()) _loader->SetPercentage(_initialPercentage);
}

void InitialLoadCommandExecuter::FinishInitialLoadingPhase() {
    // Makes this a one-time step, even if the executer completes again.
    onExecutionComplete.Unsubscribe({this, &InitialLoadCommandExecuter::FinishInitialLoadingPhase});
    Engine::LogInfo("INIITAL LOAD PHASE FINISHED");
    _commandsAreExecuting = false;
    _gameInitiator->Initialize();
    StartRoutine(SwitchToGameplay());
}

Engine::Routine InitialLoadCommandExecuter::SwitchToGameplay() {
    _fadeChannelSO->FadeOut(kFadeSeconds);
    // The load begins without waiting for the fade to end.
    const auto load = Engine::Slot<Engine::Scenes>().LoadAsync(_mainSceneRef);
    co_await load->done;
    co_await Engine::Delay(kSettleSeconds);
    if (_loader) _loader->Close();
    Engine::LogInfo("GAME PLAY LOADING");
    Engine::LogInfo("GAME PLAY LOADED");
    // Comes after the wait for the scene, so the level is loaded with the gameplay scene in place.
    _levelController->LoadLevel();
    _settingsManager->UpdateValues();
    Engine::LogInfo("LEVEL LOAD TRIGGERED");
}

}  // namespace Tarnholt::Commands::InitialLoadCommands
