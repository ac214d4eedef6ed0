/*
 * Runs the boot as a table-driven chain of modules beside a scene load that is held back. After a
 * short delay the start checks the floors above, begins the load, and starts the first link; each
 * module's report then counts a step and starts the links that name it as their predecessor. A
 * separate routine samples the load, and both feed one progress value. The report of the table's
 * last link lets the scene activate.
 */
#include "framework/boot/GameInitializeManager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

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
    // Cleared before the save below, so that the change is part of what is written. If player data
    // never became ready, no save is made here.
    PlayerData::SetFirstSession(false);
    // The save signal of this quit may have been raised already.
    if (PlayerDataManager::Instance().IsReady()) PlayerData::SaveManually();
    AsyncSingletonBehaviour::OnQuit();
}

struct GameInitializeManager::ChainLink {
    Link link;
    /// The link whose report starts this one; none for the first, which starts with the boot.
    std::optional<Link> after;
    /// Runs just before the start.
    void (GameInitializeManager::*prepare)() = nullptr;
};

// The order carries meaning: the first entry starts the boot, and the last one's report lets the
// scene in, whichever other modules are still at work. ForcedUpdate fans out to five links, which
// start in table order without waiting for one another. A new link needs an enumerator and a case
// in StartModule as well.
std::span<const GameInitializeManager::ChainLink> GameInitializeManager::Chain() {
    using enum Link;
    static constexpr std::array kChain{
        ChainLink{PlayerData, std::nullopt},
        ChainLink{Consent, PlayerData, &GameInitializeManager::CheckIfNewVersionInstalled},
        ChainLink{RemoteSettings, Consent, &GameInitializeManager::RegisterConfig},
        ChainLink{ForcedUpdate, RemoteSettings, &GameInitializeManager::CheckAdIdAndOpenDebugMenu},
        ChainLink{PrivacyPolicy, ForcedUpdate},
        ChainLink{Inventory, ForcedUpdate},
        ChainLink{Rating, ForcedUpdate},
        // Facebook's start is neither awaited nor counted.
        ChainLink{Notifications, ForcedUpdate, &GameInitializeManager::InitializeFacebook},
        ChainLink{Analytics, ForcedUpdate},
        ChainLink{Advertising, Analytics},
    };
    return kChain;
}

void GameInitializeManager::OnInitialize(Fenwark::ResultCallback /*setResult*/) {
    // Checked before anything has begun, so that a boot without its upper modules raises no event
    // and loads no scene.
    if (!UpperFloors::Instance().IsConnected()) {
        throw std::logic_error("The boot chain cannot start: the modules of the floors above are not connected.");
    }
    InitializationStarted.Raise();
    _loadingSceneOperation = Engine::Slot<Engine::Scenes>().LoadAsync(Engine::Scenes::AtBuildIndex(Config()->sceneId));
    _loadingSceneOperation->allowActivation = false;
    // The initial 2 plus ten links less one makes 11: ten module steps and the scene load. It is
    // set before the routine and the first link start, since both lead to a division by it.
    _totalSteps += static_cast<int>(Chain().size()) - 1;
    StartRoutine(SampleSceneLoad());
    Start(Chain().front());
}

Engine::Routine GameInitializeManager::SampleSceneLoad() {
    bool finished = false;
    while (true) {
        _sceneLoadingProgress = _loadingSceneOperation->progress;
        RaiseProgress();
        // The scene load is the one step that is not in the count, hence the added 1: with all ten
        // links done, 10 + 1 reaches 11.
        if (!finished && _sceneLoadingProgress >= Engine::SceneLoad::kReadyToActivate &&
            _stepsDone + 1 >= _totalSteps) {
            finished = true;
            InitializationFinished.Raise();
        }
        // The loop goes on after the finish has been raised, so the progress still moves from (0.9
        // + 10) / 11, about 0.99, to 1 once activation is allowed.
        co_await Engine::RealSeconds(kSampleSeconds);
    }
}

void GameInitializeManager::StartLinksAfter(Link reported) {
    if (reported == Chain().back().link) return LoadGame();
    for (const ChainLink& link : Chain()) {
        // An empty predecessor equals no link, so the first entry is never started a second time.
        if (link.after == reported) Start(link);
    }
}

void GameInitializeManager::Start(const ChainLink& link) {
    // Preparation must come first: the remote settings module, for one, is given the config to
    // fill before it starts.
    if (link.prepare) (this->*link.prepare)();
    StartModule(link.link).WhenReady({this, [this, reported = link.link](Fenwark::InitializationResult) {
                                          // The step is counted before the followers start, so a
                                          // follower that reports at once finds the count already
                                          // up to date.
                                          IncrementProgress();
                                          StartLinksAfter(reported);
                                      }});
}

Fenwark::IAsyncInitialize& GameInitializeManager::StartModule(Link link) {
    const auto start = [](auto& module) -> Fenwark::IAsyncInitialize& {
        module.Initialize();
        return module;
    };
    // Asked for again at each link, so a disconnection during the boot makes the next start throw,
    // even for a module of the framework itself.
    const ChainModules& upper = UpperFloors::Instance().Connected().chainModules;
    switch (link) {
        case Link::PlayerData: return start(PlayerDataManager::Instance());
        case Link::Consent: return start(DataUsageConsentManager::Instance());
        case Link::RemoteSettings: return start(DriftelModule::Driftel::Instance());
        case Link::ForcedUpdate: return start(upper.forcedUpdate.Instance());
        case Link::PrivacyPolicy: return start(upper.privacyPolicy.Instance());
        case Link::Inventory: return start(upper.inventory.Instance());
        case Link::Rating: return start(upper.rating.Instance());
        case Link::Notifications: return start(upper.notifications.Instance());
        case Link::Analytics: return start(upper.analytics.Instance());
        case Link::Advertising: return start(upper.advertising.Instance());
    }
    throw std::invalid_argument("Not a link of the boot chain.");
}

// A call before the load has begun does nothing and is not remembered.
void GameInitializeManager::LoadGame() {
    if (_loadingSceneOperation) _loadingSceneOperation->allowActivation = true;
}

void GameInitializeManager::IncrementProgress() {
    ++_stepsDone;
    RaiseProgress();
}

void GameInitializeManager::RaiseProgress() {
    // With the scene at 0.9 and four of the 11 steps done, this gives 4.9 / 11, about 0.45.
    InitializationProgressChanged.Raise((_sceneLoadingProgress + static_cast<float>(_stepsDone)) /
                                        static_cast<float>(_totalSteps));
}

void GameInitializeManager::RegisterConfig() {
    DriftelModule::Driftel::RegisterConfig(Config());
}

// Runs once player data has reported, because the stored version is read from there. If either
// version does not parse, the flag and the stored text stay as they are. A lower running version
// is stored too, but does not count as an update.
void GameInitializeManager::CheckIfNewVersionInstalled() {
    const std::string& runningText = Engine::Slot<Engine::AppInfo>().version;
    const auto running = Engine::Version::Parse(runningText);
    const auto stored = Engine::Version::Parse(PlayerData::AppVersion());
    if (!running || !stored) return;
    _gameUpdated = *running > *stored;
    PlayerData::SetAppVersion(runningText);
}

// Runs after the remote settings have reported, since both fields read here can be set remotely.
// The id is copied into the queued call, which may run after the callback's reference has ended.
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
    // Both ways in meet in FBInitCallback, which asks the SDK for its state, as the completion
    // carries no result.
    const Engine::Action completion{this, &GameInitializeManager::FBInitCallback};
    facebook.Init([completion] { MainThreadDispatcher::Enqueue(completion); });
}

void GameInitializeManager::FBInitCallback() {
    auto& facebook = Engine::Slot<Sdk::IFacebook>();
    if (!facebook.IsInitialized()) return Logger().Error("Failed to Initialize the Facebook SDK");
    facebook.ActivateApp();
    // The consent link has reported by now, and any answer but Yes turns tracking off.
    facebook.SetAdvertiserTrackingEnabled(DataUsageConsentManager::UserConsent() ==
                                          DataUsageConsent::UserResponse::Yes);
}

QuorvaneGames::Utilities::Logger& GameInitializeManager::Logger() const {
    return QuorvaneGames::Utilities::Extensions::GetLogger(*this, &GameConfig::CurrentLogFlags);
}

}  // namespace QuorvaneGames::GameUtilities::inline Managers
