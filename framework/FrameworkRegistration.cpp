/*
 * Hands the framework's types and start-up hooks to the engine's registry through one public call.
 * Types are bound to fixed names first, then static functions are passed by address for two
 * phases, before and after the first scene. Nothing is started here: what a hook does is settled
 * when it is called, as with the Admost bridge, which reads its config at that moment.
 */
#include "framework/FrameworkRegistration.h"

#include "engine/assets/Registry.h"
#include "framework/boot/GameConfig.h"
#include "framework/boot/GameInitializeManager.h"
#include "framework/boot/LoadingView.h"
#include "framework/bridges/AdmostConfig.h"
#include "framework/bridges/QGAdmostBridge.h"
#include "framework/bridges/QGFirebaseBridge.h"
#include "framework/bridges/QGGamingServicesBridge.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "framework/consent/DetailedConsentView.h"
#include "framework/debug/DebugOptionRow.h"
#include "framework/debug/DebugPanelView.h"
#include "framework/levels/LevelBaseSO.h"
#include "framework/remote/Driftel.h"
#include "framework/remote/providers/AdmostRemoteConfigService.h"
#include "framework/remote/providers/FirebaseRemoteConfigService.h"
#include "framework/remote/providers/FirebaseRemoteConfigServiceConfig.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/runtime/PauseStateManager.h"
#include "framework/runtime/RoutineManager.h"
#include "framework/runtime/TimeoutManager.h"
#include "framework/store/VaultraConfig.h"

namespace QuorvaneGames {
namespace {

namespace Providers = DriftelModule::Services;

void RegisterTypes(Engine::Registry& registry) {
    // The names are written out as literals, not taken from the types, so renaming a class leaves
    // its registered name as it was. They omit the namespace, so two classes that differ only in
    // that would need different names here.
    registry.Add<Fenwark::AdmostConfig>("AdmostConfig");
    registry.Add<DataUsageConsent::DataUsageConsentConfig>("DataUsageConsentConfig");
    registry.Add<DriftelModule::DriftelConfig>("DriftelConfig");
    registry.Add<Providers::Firebase::FirebaseRemoteConfigServiceConfig>("FirebaseRemoteConfigServiceConfig");
    registry.Add<GameUtilities::GameConfig>("GameConfig");
    registry.Add<VaultraModule::VaultraConfig>("VaultraConfig");
    registry.Add<GameUtilities::SceneLevelBaseSO>("SceneLevelBaseSO");
    registry.Add<GameUtilities::TemplateLevelBaseSO>("TemplateLevelBaseSO");

    // GameInitializeManager and LoadingView, in this group, live in a scene, unlike settings
    // assets such as GameConfig above.
    registry.Add<DataUsageConsent::DetailedConsentView>("DetailedConsentView");
    registry.Add<GameUtilities::GameInitializeManager>("GameInitializeManager");
    registry.Add<GameUtilities::LevelBehaviourBase>("LevelBehaviourBase");
    registry.Add<GameUtilities::LoadingView>("LoadingView");
    registry.Add<Fenwark::DebugOptionRow>("DebugOptionRow");
    registry.Add<Fenwark::DebugPanelView>("DebugPanelView");
    registry.Add<Fenwark::RoutineManager>("RoutineManager");
    registry.Add<Fenwark::TimeoutManager>("TimeoutManager");
}

void RegisterHooks(Engine::Registry& registry) {
    // The dispatcher belongs to the earlier phase because later code leans on it: the boot and the
    // Admost bridge both pass SDK callbacks through it.
    registry.BeforeFirstScene(&Fenwark::MainThreadDispatcher::Inject);
    registry.BeforeFirstScene(&Fenwark::GlobalEventsManager::Inject);
    registry.BeforeFirstScene(&Fenwark::InternetConnectionManager::Inject);
    registry.BeforeFirstScene(&Providers::Firebase::FirebaseRemoteConfigService::Inject);
    registry.BeforeFirstScene(&Providers::Admost::AdmostRemoteConfigService::Inject);

    registry.AfterFirstScene(&Fenwark::PauseStateManager::Inject);
    registry.AfterFirstScene(&DataUsageConsent::DataUsageConsentManager::Inject);
    registry.AfterFirstScene(&DriftelModule::Driftel::Inject);
    registry.AfterFirstScene(&Fenwark::QGGamingServicesBridge::Init);
    registry.AfterFirstScene(&Fenwark::QGFirebaseBridge::Init);
    // This hook starts the bridge only if its config says so, and the bridge then waits for the
    // consent module before it starts the SDK.
    registry.AfterFirstScene(&Fenwark::QGAdmostBridge::Inject);
}

}  // namespace

void RegisterFramework(Engine::Registry& registry) {
    RegisterTypes(registry);
    RegisterHooks(registry);
}

}  // namespace QuorvaneGames
