/*
 * Starts the AppLovin MAX SDK and builds the ads once it answers. OnInitialize checks the config,
 * keeps the result callback and lets the SDK start after the consent module. The SDK's event is
 * then moved to the main thread, where the ads are built and initialized before the kept callback
 * reports the result.
 */
#include "ads/mediation/ApplovinMediationService.h"

#include "ads/mediation/ServiceAccess.h"
#include "ads/mediation/adapters/SettingsAds.h"
#include "ads/mediation/business/BusinessBannerAd.h"
#include "ads/mediation/business/BusinessFullScreenAd.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "framework/logging/Logging.h"
#include "framework/remote/Driftel.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "services/analytics/adjust/AdjustAnalyticsService.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

using DataUsageConsent::DataUsageConsentManager;
using OssowayModule::Services::Adjust::AdjustAnalyticsService;
using Result = Fenwark::InitializationResult;

// These two do not depend on the remote settings, so they exist from the start. They are still
// initialized with the others in BuildAds.
ApplovinMediationService::ApplovinMediationService()
    : _appOpen(std::make_unique<Applovin::AppOpenAd>()), _mrec(std::make_unique<Applovin::MrecAd>()) {}

void ApplovinMediationService::Inject() {
    // A missing config skips only the remote registration. The service is registered all the same,
    // and OnInitialize then reports the failure.
    if (const auto config = Fenwark::QGUtility::LoadConfig<ApplovinMediationServiceConfig>()) {
        DriftelModule::Driftel::RegisterConfig(config);
    }
    Instance().RegisterToModule();
}

std::string ApplovinMediationService::SDKVersion() const {
    return Max().Version();
}

const ApplovinMediationServiceConfig* ApplovinMediationService::ServiceConfig() const {
    return Fenwark::QGUtility::LoadConfig<ApplovinMediationServiceConfig>().Get();
}

void ApplovinMediationService::OpenDebugMenu() {
    Max().ShowMediationDebugger();
}

void ApplovinMediationService::OnInitialize(Fenwark::ResultCallback setResult) {
    _initEvent = std::move(setResult);
    const ApplovinMediationServiceConfig* config = ServiceConfig();
    if (!config || config->ApplicationID().empty()) {
        // The two cases differ only in the log line. Both report failure at once, before anything
        // is set on the SDK.
        Logger().Error(config ? "Application ID is invalid!" : "Config is not found!");
        return _initEvent(Result::FailedToInitialize);
    }

    // Subscribed before the SDK is told to start, so its answer cannot come too early to be heard.
    Max().SdkInitialized().Subscribe([this](const Sdk::MaxConfiguration& configuration) {
        // The configuration is captured by copy, since the queued work may run after the event's
        // reference is gone.
        Fenwark::MainThreadDispatcher::Enqueue([this, configuration] { OnSdkInitializedEvent(configuration); });
    });
    Max().SetVerboseLogging(config->VerboseLogging);
    Max().SetSdkKey(config->ApplicationID());
    // The SDK start below does not wait for this, so the user ID may be set before or after it.
    AdjustAnalyticsService::Instance().WhenInitialized({this, &ApplovinMediationService::SetUserId});
    Require(DataUsageConsentManager::Instance(), [] { Max().InitializeSdk(); });
}

void ApplovinMediationService::SetUserId() const {
    if (!Settings().SetAdjustIdAsUserId) return;
    const std::string id = AdjustAnalyticsService::Instance().AdjustID();
    if (id.empty()) return;
    Utilities::Extensions::Debug(*this, "Setting the Adjust ID as the user ID: {0}", id);
    Max().SetUserId(id);
}

void ApplovinMediationService::OnSdkInitializedEvent(const Sdk::MaxConfiguration& sdkConfiguration) {
    Logger().Debug("Initialized: {0}", sdkConfiguration.succeeded);
    Logger().Debug("Consent Status: {0}", sdkConfiguration.consentDialogState);
    Logger().Debug(Fenwark::Concat("Country Code: ", sdkConfiguration.countryCode));

    Max().SetIsAgeRestrictedUser(Settings().IsChildApp());
    Max().SetMuted(Settings().MuteAudio);
    Max().SetCreativeDebuggerEnabled(Lumora::IsTesterDevice());
    if (Lumora::IsTesterDevice() && ModuleConfig()->OpenMediationDebuggerOnTestDevices) OpenDebugMenu();
    Max().SetHasUserConsent(DataUsageConsentManager::UserConsent() == DataUsageConsent::UserResponse::Yes);

    // Comes before the result, so the banner, interstitial and rewarded video are no longer null
    // when the module hears of it. They are built even when the SDK reports failure.
    BuildAds();
    _initEvent(sdkConfiguration.succeeded ? Result::Initialized : Result::FailedToInitialize);
}

void ApplovinMediationService::BuildAds() {
    // A switch that cannot be used is only logged, and building goes on.
    for (const std::string& line : Settings().UnusableSwitches()) Logger().Error(line);
    _banner = std::make_unique<BusinessBannerAd>();
    _interstitial = std::make_unique<Interstitials::BusinessInterstitialAd>();
    _rewardedVideo = std::make_unique<RewardedVideos::BusinessRewardedVideoAd>();
    // The list of base pointers lets one loop serve both partial-screen and full-screen units,
    // including the two made in the constructor.
    for (IAd* ad : std::initializer_list<IAd*>{Banner(), Interstitial(), RewardedVideo(), AppOpen(), Mrec()})
        ad->Initialize();
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
