/*
 * Starts the advertising module and keeps its ads loaded. OnInitialize needs a registered service
 * and goes through Driftel to the tester check and the service's own start; OnServiceReady then
 * reports the result, initializes the facades and loads the formats whose settings ask for it.
 * Later, a return of the network reloads what is missing. The module also owns the store that
 * holds the first-session flag and the cumulative revenue.
 */
#include "ads/Lumora.h"

#include <algorithm>

#include "ads/debug/LumoraDebugger.h"
#include "framework/remote/Driftel.h"
#include "framework/runtime/AdIdUtility.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/store/Vaultra.h"

namespace QuorvaneGames::LumoraModule {

namespace {

using Fenwark::Concat;
using Fenwark::InitializationResult;

constexpr const char* kStoreId = "Lumora";
constexpr std::string_view kFirstSessionKey = "FirstSession";
constexpr std::string_view kCumulativeRevenueKey = "CumulativeRevenue";

using Facades = std::initializer_list<AdFacade*>;

}  // namespace

// Defined here with the destructor because the header only forward-declares Vaultra, and deleting
// through the unique_ptr needs the complete type.
Lumora::Lumora() = default;
Lumora::~Lumora() = default;

void Lumora::Inject() {
    InjectModule(Fenwark::RemoteKeys::Register);
}

void Lumora::RegisterService(IMediationService& service) {
    Lumora& module = Instance();
    // A later service is ignored, and the line below then logs the name of the one already kept.
    if (!module._service) module._service = &service;
    module.Logger().Debug(Concat("Registering Service: ", module.ServiceName()));
}

void Lumora::OpenDebugMenu() {
    if (IMediationService* service = Service()) service->OpenDebugMenu();
}

VaultraModule::Vaultra& Lumora::Vaultra() {
    auto& store = Instance()._vaultra;
    // Opened at first use and kept. With autosave off, changes wait for SaveVaultra to write them.
    if (!store) store = VaultraModule::Vaultra::Preferences(kStoreId, nullptr, /*autosave=*/false);
    return *store;
}

bool Lumora::FirstSession() {
    return Vaultra().Get(kFirstSessionKey, true);
}

double Lumora::CumulativeRevenue() {
    return Vaultra().Get<double>(kCumulativeRevenueKey);
}

void Lumora::SetCumulativeRevenue(double dollars) {
    Vaultra().Set(kCumulativeRevenueKey, dollars);
}

void Lumora::SaveVaultra() {
    // Set before Save so that the flag goes out in the same write. From then on FirstSession() is
    // false, even later in the same run.
    Vaultra().Set(kFirstSessionKey, false);
    Vaultra().Save();
}

std::string Lumora::ServiceName() const {
    // Gives the concrete class, not the interface. typeid on a dereferenced null pointer throws
    // std::bad_typeid, so _service must be set before this is called.
    return Engine::TypeName(typeid(*_service));
}

void Lumora::OnInitialize(Fenwark::ResultCallback setResult) {
    // Kept in a member because success or failure of the service is known only later, in
    // OnServiceReady.
    _setResultCallback = std::move(setResult);
    if (!_service) {
        _setResultCallback(InitializationResult::FailedToInitialize);
        return Logger().Error("There isn't any lumora service registered. Please import a lumora service");
    }
    Require(DriftelModule::Driftel::Instance(), [this] {
        CheckTesterDevice();
        InitializeService();
    });
}

void Lumora::CheckTesterDevice() {
    // The id is copied into a second task for the main thread, where _isTesterDevice is written.
    // The service's start does not wait for this, so IsTesterDevice() can still be false early on.
    Fenwark::AdIdUtility::FetchAndDo(
        [this](const std::string& adId) { Fenwark::MainThreadDispatcher::Enqueue([this, adId] { OnAdId(adId); }); });
}

void Lumora::OnAdId(const std::string& adId) {
    if (adId.empty()) return Logger().Debug("Ad ID is invalid.");
    // An exact, case-sensitive match; an empty list makes no device a tester.
    _isTesterDevice = std::ranges::count(Config()->TestDeviceIds, adId) > 0;
    Logger().Debug(_isTesterDevice ? "Ad ID is in the testers list." : "Ad ID isn't in the testers list.");
}

void Lumora::InitializeService() {
    Logger().Debug(Concat("Initializing Service: ", ServiceName()));
    Fenwark::InternetConnectionManager::NetworkReachabilityChanged().Subscribe([this](Engine::NetworkReachability now) {
        OnNetworkReachabilityChanged(now != Engine::NetworkReachability::NotReachable);
    });
    _service->Initialize();
    _service->WhenReady({this, &Lumora::OnServiceReady});
}

void Lumora::OnServiceReady(InitializationResult result) {
    if (result == InitializationResult::FailedToInitialize) {
        Logger().Error(Concat(ServiceName(), " Service initialization failed."));
        return _setResultCallback(result);
    }
    // Subscribed only after success, so a failed start never gets the store saved by this signal.
    Fenwark::GlobalEventsManager::Save().Subscribe(&SaveVaultra);
    // First, because a facade is off until the module is ready.
    _setResultCallback(result);
    InitializeAds();
    LoadAutomatically();
}

void Lumora::InitializeAds() {
    Logger().Debug("Initializing ads...");
    for (AdFacade* ad : Facades{&_banner, &_interstitial, &_rewardedVideo, &_appOpen, &_mrec}) ad->Initialize();
}

void Lumora::LoadAutomatically() {
    for (AdFacade* ad : Facades{&_banner, &_interstitial, &_appOpen, &_rewardedVideo}) {
        const AdFormat& format = ad->Format();
        // Unary * binds tighter than .*, so the config is dereferenced first and the format's
        // pointer is applied to the result.
        if (!(*Config().*format.autoLoadAfterInit)) continue;
        Logger().Debug(
            Concat("AutoLoad", format.name, "AfterInit is enabled. Loading ", format.noun, " automatically."));
        ad->Load();
    }
}

void Lumora::OnNetworkReachabilityChanged(bool online) {
    Logger().Debug(online ? "Game is ONLINE" : "Game is OFFLINE");
    // The subscription is made before the service has started, so a change can arrive too early to
    // load anything.
    if (!online || !_service->Ready()) return;
    // Includes the MREC, unlike LoadAutomatically, and does not look at the auto-load settings.
    for (AdFacade* ad : Facades{&_banner, &_interstitial, &_appOpen, &_mrec, &_rewardedVideo}) {
        // A banner whose refresh has failed is still showing.
        if (ad->IsLoaded() || (ad != &_banner && ad->IsShowing())) continue;
        Logger().Debug(Concat("Reloading ", ad->Format().noun, " after being online"));
        ad->Load();
    }
}

}  // namespace QuorvaneGames::LumoraModule
