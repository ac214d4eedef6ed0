// The back-end's start and the SDK's callbacks. AdjustSends.cpp has the sends.

#include "services/analytics/adjust/AdjustAnalyticsService.h"

#include "engine/core/Secret.h"
#include "engine/platform/AppInfo.h"
#include "framework/bridges/QGAdmostBridge.h"
#include "framework/remote/Driftel.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/runtime/PauseStateManager.h"
#include "sdk/adjust/IAdjust.h"
#include "sdk/admost/IAdmost.h"
#include "services/analytics/OssowayUtility.h"
#include "services/notifications/Nudgeon.h"

namespace QuorvaneGames::OssowayModule::Services::Adjust {

namespace {

using Engine::Slot;
using Fenwark::Concat;
using Fenwark::InternetConnectionManager;
using Sdk::IAdjust;

// AdjustID and OnInitialize share this key. Under another one, ids stored by earlier runs would no
// longer be found.
constexpr std::string_view kAdjustIdKey = "AdjustID";

// The handler runs later, from the dispatcher's queue, so the inner lambda copies the argument:
// the SDK's reference need not last that long. The service is held as a bare pointer and has to
// outlive every queued call.
template <class Argument>
Engine::Callback<void(const Argument&)> OnMainThread(AdjustAnalyticsService* service,
                                                     void (AdjustAnalyticsService::*handler)(const Argument&)) {
    return [=](const Argument& argument) {
        Fenwark::MainThreadDispatcher::Enqueue([=] { (service->*handler)(argument); });
    };
}

}  // namespace

void AdjustAnalyticsService::Inject() {
    DriftelModule::Driftel::RegisterConfig(ServiceConfig());
    VendorService::Inject();
}

// OnInitialize takes a null result as a failed start.
Engine::Ref<AdjustAnalyticsServiceConfig> AdjustAnalyticsService::ServiceConfig() {
    return Fenwark::QGUtility::LoadConfig<AdjustAnalyticsServiceConfig>();
}

// The fallback is evaluated before Get runs, so GetAdid is called even when an id is stored.
std::string AdjustAnalyticsService::AdjustID() {
    return Vaultra().Get(kAdjustIdKey, Slot<IAdjust>().GetAdid());
}

// There is room for one delegate, and a new one replaces it. An attribution that came earlier is
// not replayed here; GetAttribution still returns it.
void AdjustAnalyticsService::SetAttributionChangeCallback(AttributionChangedDelegate callback) {
    _attributionChangedDelegate = std::move(callback);
}

// Each path ends in one call of setResult. On success it comes after the subscriptions, so
// whatever waits for this service finds pauses and the network already followed.
void AdjustAnalyticsService::OnInitialize(Fenwark::ResultCallback setResult) {
    const auto settings = ServiceConfig();
    // A missing config counts as an empty token, so both fail through the same check.
    if (!Demand(settings ? settings->AppToken() : "", "App Token is invalid.")) {
        return setResult(Fenwark::InitializationResult::FailedToInitialize);
    }
    ForwardDeepLinks();
    Slot<IAdjust>().Start(BuildConfig(*settings));
    // The push token is sent from Nudgeon's own callback, so this start does not wait for that
    // module.
    NudgeonModule::Nudgeon::Instance().WhenInitialized({this, &AdjustAnalyticsService::SendPushToken});

    // Not against AdjustID(), which falls back to the very id that it would be compared with.
    const std::string id = Slot<IAdjust>().GetAdid();
    // With "a" stored and "b" from the SDK, "b" is written and AdjustID() returns it from then on.
    // An empty id from the SDK leaves "a" in place.
    if (!id.empty() && id != Vaultra().Get<std::string>(kAdjustIdKey)) Vaultra().Set(kAdjustIdKey, id);
    Logger().Debug(Concat("AppToken: ", Engine::kMaskedSecret, "; UserID: ", AdjustID()));

    FollowPauseAndNetwork();
    setResult(Fenwark::InitializationResult::Initialized);
}

void AdjustAnalyticsService::ForwardDeepLinks() {
    auto& app = Slot<Engine::AppInfo>();
    // The subscription covers links opened from now on. The address that launched the app was set
    // before it, so it is handed over separately below.
    app.DeepLinkActivated.Subscribe({&Slot<IAdjust>(), &IAdjust::AppWillOpenUrl});
    if (app.launchAddress.empty()) return;
    Logger().Debug("This cold start carries a launch URL, which is processed as a deep link.");
    Slot<IAdjust>().AppWillOpenUrl(app.launchAddress);
}

Sdk::AdjustConfig AdjustAnalyticsService::BuildConfig(const AdjustAnalyticsServiceConfig& settings) {
    // The cast copies just the SDK's part of the settings. Designated initializers have to follow
    // the record's field order. The strategy travels as its lower-case enum name, so renaming an
    // enumerator changes what the SDK receives.
    return {.appToken = settings.AppToken(),
            .options = static_cast<const Sdk::AdjustOptions&>(settings),
            .urlStrategy = Engine::ToLower(Engine::EnumName(settings.urlStrategy)),
            .callbackObjectName = "Adjust",
            .log = OnMainThread(this, &AdjustAnalyticsService::OnSdkLog),
            .eventSuccess = OnMainThread(this, &AdjustAnalyticsService::OnEventSuccess),
            .eventFailure = OnMainThread(this, &AdjustAnalyticsService::OnEventFailure),
            .deferredDeeplink = OnMainThread(this, &AdjustAnalyticsService::OnDeeplink),
            .attributionChanged = OnMainThread(this, &AdjustAnalyticsService::OnAttributionChanged)};
}

void AdjustAnalyticsService::SendPushToken() {
    const std::string& token = NudgeonModule::Nudgeon::DeviceToken();
    if (token.empty()) return;
    Slot<IAdjust>().SetPushToken(token);
    Logger().Debug(Concat("SendTokenForUninstallTrack: ", token));
}

void AdjustAnalyticsService::FollowPauseAndNetwork() {
    Fenwark::PauseStateManager::Paused().Subscribe([](bool init, bool paused) {
        // A call flagged as init reports no change, so it is passed over and the SDK hears of real
        // pauses and resumes.
        if (!init) paused ? Slot<IAdjust>().OnPause() : Slot<IAdjust>().OnResume();
    });
    InternetConnectionManager::NetworkReachabilityChanged().Subscribe([](Engine::NetworkReachability reachability) {
        Slot<IAdjust>().SetOfflineMode(reachability == Engine::NetworkReachability::NotReachable);
    });
    // The subscription acts on changes, so a start without a network has to be reported here. A
    // start that is online needs no call.
    if (!InternetConnectionManager::IsOnline()) Slot<IAdjust>().SetOfflineMode(true);
}

VaultraModule::Vaultra& AdjustAnalyticsService::Vaultra() {
    // Opened on first use and then kept, so the returned reference lasts as long as the service.
    // With autosave on, the Set in OnInitialize needs no Save after it.
    if (!_vaultra) _vaultra = VaultraModule::Vaultra::Preferences("AdjustAnalyticsService", nullptr, /*autosave=*/true);
    return *_vaultra;
}

void AdjustAnalyticsService::OnSdkLog(const std::string& line) {
    Logger().Debug(line);
}

void AdjustAnalyticsService::OnEventSuccess(const Sdk::AdjustEventOutcome& outcome) {
    Logger().Debug("Event tracked successfully!");
    LogFields(outcome);
}

void AdjustAnalyticsService::OnEventFailure(const Sdk::AdjustEventOutcome& outcome) {
    Logger().Debug("Event tracking failed!");
    LogFields(outcome);
    Logger().Debug(Concat("WillRetry: ", outcome.willRetry));
}

void AdjustAnalyticsService::LogFields(const Sdk::AdjustEventOutcome& outcome) {
    // Fields that the SDK left empty get no log line.
    const auto log = [this](std::string_view label, const std::string& text) {
        if (!text.empty()) Logger().Debug(Concat(label, text));
    };
    log("Message: ", outcome.message);
    log("Timestamp: ", outcome.timestamp);
    log("Adid: ", outcome.adid);
    log("EventToken: ", outcome.eventToken);
    log("CallbackId: ", outcome.callbackId);
    log("JsonResponse: ", outcome.jsonResponse);
}

void AdjustAnalyticsService::OnDeeplink(const std::string& url) {
    if (url.empty()) return;
    // The URL is copied because the send may run after this method has returned. With the deeplink
    // setting off no event goes out, but the URL is still logged.
    const auto send = [url] {
        Slot<IAdjust>().TrackEvent({.token = OssowayUtility::GetToken<IAdjustAnalyticsService>("onDeeplink"),
                                    .callbackParameters = {{"deeplink", url}}});
    };
    if (ServiceConfig()->deeplink) WhenInitialized(send, "OnDeeplink");
    Logger().Debug(Concat("Deeplink URL: ", url));
}

void AdjustAnalyticsService::OnAttributionChanged(const AttributionInfo& attribution) {
    // Stored before the delegate runs, so a listener that calls GetAttribution sees the new
    // values. The Admost call copies the id, so a later attribution cannot change one that is
    // still waiting for the bridge.
    _attributionInfo = attribution;
    _attributionChangedDelegate(_attributionInfo);
    Fenwark::QGAdmostBridge::Instance().WhenInitialized([this, id = attribution.adid] {
        Slot<Sdk::IAdmost>().SetAdjustUserId(id);
        Logger().Debug(Concat("Setting adjust ad id to admost. Adjust Ad Id: ", id));
    });
}

}  // namespace QuorvaneGames::OssowayModule::Services::Adjust
