#include "framework/boot/GameInitializeManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Version.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "framework/UpperFloors.h"
#include "framework/boot/GameConfig.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "framework/debug/DebugPanel.h"
#include "framework/logging/Logging.h"
#include "framework/player/PlayerData.h"
#include "framework/player/PlayerDataManager.h"
#include "framework/remote/Driftel.h"
#include "framework/runtime/AdIdUtility.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "sdk/facebook/IFacebook.h"

namespace QuorvaneGames::GameUtilities::inline Managers {
namespace {

using DataUsageConsent::DataUsageConsentManager;
using Fenwark::MainThreadDispatcher;

constexpr double kStartDelaySeconds = 0.25;
constexpr double kSampleSeconds = 0.1;
constexpr int kModuleSteps = 9;

Engine::Ref<GameConfig> Config() {
    return Fenwark::QGUtility::LoadConfig<GameConfig>();
}

}  // namespace

void GameInitializeManager::OnStart() {
    auto& screen = Engine::Slot<Engine::Screen>();
    Engine::Time::SetTargetFrameRate(screen.refreshRate);
    if (Engine::Slot<Engine::Device>().isMobile) screen.vSyncCount = 0;
    Engine::After(
        Engine::RealSeconds(kStartDelaySeconds), [this] { Initialize(); }, this);
}

void GameInitializeManager::OnQuit() {
    PlayerData::SetFirstSession(false);
    // The save signal of this quit may have been raised already.
    if (PlayerDataManager::Instance().IsReady()) PlayerData::SaveManually();
    AsyncSingletonBehaviour::OnQuit();
}

void GameInitializeManager::OnInitialize(Fenwark::ResultCallback /*setResult*/) {
    InitializationStarted.Raise();
    _loadingSceneOperation = Engine::Slot<Engine::Scenes>().LoadAsync(Engine::Scenes::AtBuildIndex(Config()->sceneId));
    _loadingSceneOperation->allowActivation = false;
    _totalSteps += kModuleSteps;
    StartRoutine(SampleSceneLoad());

    PlayerDataManager::Instance().Initialize();
    Await(PlayerDataManager::Instance(), &GameInitializeManager::AfterPlayerData);
}

Engine::Routine GameInitializeManager::SampleSceneLoad() {
    bool finished = false;
    while (true) {
        _sceneLoadingProgress = _loadingSceneOperation->progress;
        RaiseProgress();
        if (!finished && _sceneLoadingProgress >= Engine::SceneLoad::kReadyToActivate &&
            _stepsDone + 1 >= _totalSteps) {
            finished = true;
            InitializationFinished.Raise();
        }
        co_await Engine::RealSeconds(kSampleSeconds);
    }
}

void GameInitializeManager::AfterPlayerData() {
    CheckIfNewVersionInstalled();
    Start(DataUsageConsentManager::Instance(), &GameInitializeManager::AfterConsent);
}

void GameInitializeManager::AfterConsent() {
    DriftelModule::Driftel::RegisterConfig(Config());
    Start(DriftelModule::Driftel::Instance(), &GameInitializeManager::AfterRemoteSettings);
}

void GameInitializeManager::AfterRemoteSettings() {
    CheckAdIdAndOpenDebugMenu();
    Start("Gatewick", &GameInitializeManager::AfterUpdateCheck);
}

void GameInitializeManager::AfterUpdateCheck() {
    Start("PrivacyPolicy");
    Start("Cofferly");
    Start("Verdane");
    InitializeFacebook();
    Start("Nudgeon");
    Start("Ossoway", &GameInitializeManager::AfterAnalytics);
}

void GameInitializeManager::AfterAnalytics() {
    Start("Lumora", &GameInitializeManager::LoadGame);
}

void GameInitializeManager::LoadGame() {
    if (_loadingSceneOperation) _loadingSceneOperation->allowActivation = true;
}

void GameInitializeManager::Await(Fenwark::IAsyncInitialize& awaited, Step next) {
    awaited.WhenReady({this, [this, next](Fenwark::InitializationResult) { IncrementProgress(next); }});
}

void GameInitializeManager::Start(Fenwark::IStartable& module, Step next) {
    module.Initialize();
    Await(module, next);
}

void GameInitializeManager::Start(std::string_view moduleName, Step next) {
    const auto& modules = UpperFloors::Instance().modules;
    const auto found = modules.find(moduleName);
    if (found == modules.end()) return IncrementProgress(next);
    Start(*found->second(), next);
}

void GameInitializeManager::IncrementProgress(Step next) {
    ++_stepsDone;
    RaiseProgress();
    if (next) (this->*next)();
}

void GameInitializeManager::RaiseProgress() {
    InitializationProgressChanged.Raise((_sceneLoadingProgress + static_cast<float>(_stepsDone)) /
                                        static_cast<float>(_totalSteps));
}

void GameInitializeManager::CheckIfNewVersionInstalled() {
    const std::string& runningText = Engine::Slot<Engine::AppInfo>().version;
    const auto running = Engine::Version::Parse(runningText);
    const auto stored = Engine::Version::Parse(PlayerData::AppVersion());
    if (!running || !stored) return;
    _gameUpdated = *running > *stored;
    PlayerData::SetAppVersion(runningText);
}

void GameInitializeManager::CheckAdIdAndOpenDebugMenu() {
    if (!Config()->OpenDebugMenuOnTestDevices || Config()->TestDeviceIds.empty()) return;
    Fenwark::AdIdUtility::FetchAndDo([self = Engine::Ref(this)](const std::string& adId) {
        MainThreadDispatcher::Enqueue([self, adId] { self->OpenDebugMenuFor(adId); });
    });
}

void GameInitializeManager::OpenDebugMenuFor(const std::string& adId) {
    if (adId.empty()) return Logger().Debug("Ad ID is invalid.");
    if (std::ranges::count(Config()->TestDeviceIds, adId) == 0)
        return Logger().Debug("Ad Id isn't in the testers list.");
    Logger().Debug("Ad Id is in the testers list. Opening mediation debug panel.");
    Fenwark::DebugPanel::Instance().Initialize();
}

void GameInitializeManager::InitializeFacebook() {
    auto& facebook = Engine::Slot<Sdk::IFacebook>();
    if (facebook.IsInitialized()) return FBInitCallback();
    const Engine::Action completion{this, &GameInitializeManager::FBInitCallback};
    facebook.Init([completion] { MainThreadDispatcher::Enqueue(completion); });
}

void GameInitializeManager::FBInitCallback() {
    auto& facebook = Engine::Slot<Sdk::IFacebook>();
    if (!facebook.IsInitialized()) return Logger().Error("Failed to Initialize the Facebook SDK");
    facebook.ActivateApp();
    facebook.SetAdvertiserTrackingEnabled(DataUsageConsentManager::UserConsent() ==
                                          DataUsageConsent::UserResponse::Yes);
}

QuorvaneGames::Utilities::Logger& GameInitializeManager::Logger() const {
    return QuorvaneGames::Utilities::Extensions::GetLogger(*this, &GameConfig::CurrentLogFlags);
}

}  // namespace QuorvaneGames::GameUtilities::inline Managers
