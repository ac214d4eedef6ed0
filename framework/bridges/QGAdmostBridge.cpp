/*
 * Carries the consent answers and the app's settings into the Admost SDK and turns the SDK's
 * callback into one module result. The load-time hook begins the start, which then waits for the
 * consent module, builds the SDK's configuration and hands it over.
 */
#include "framework/bridges/QGAdmostBridge.h"

#include "framework/bridges/AdmostConfig.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "sdk/admost/IAdmost.h"

namespace QuorvaneGames::Fenwark {
namespace {

using Consent = DataUsageConsent::DataUsageConsentManager;

constexpr std::string_view kNoConfig = "Admost Config is corrupt!";

std::string Flag(bool set) {
    return set ? "1" : "0";
}

}  // namespace

// Without a config the bridge is not started at all, so no result is reported from here, only an
// error logged.
void QGAdmostBridge::Inject() {
    const Engine::Ref<AdmostConfig> config = QGUtility::LoadConfig<AdmostConfig>();
    if (!config) return Instance().Logger().Error(kNoConfig);
    if (config->AutoInitialize) Instance().Initialize();
}

void QGAdmostBridge::OnInitialize(ResultCallback setResult) {
    // Kept in a member because the result is known only in later callbacks.
    _setResult = setResult;
    Require(Consent::Instance(), {this, &QGAdmostBridge::InitializeInternal});
}

void QGAdmostBridge::InitializeInternal() {
    const Engine::Ref<AdmostConfig> config = QGUtility::LoadConfig<AdmostConfig>();
    if (!config) return Fail(kNoConfig);
    if (config->AndroidAppId.empty()) return Fail("Application ID is invalid!");

    const Sdk::AMRSdkConfig sdkConfig{
        .ApplicationIdAndroid = config->AndroidAppId,
        .IsUserChild = Flag(IsChildApp),
        .IsHuaweiApp = config->IsHuaweiApp,
        .IsApiHttps = config->IsApiHttps,
        .UserConsent = Flag(Consent::UserConsent() == DataUsageConsent::UserResponse::Yes),
        .SubjectToGDPR = Flag(Consent::IsGDPRRequired()),
        .SubjectToCCPA = Flag(Consent::IsCCPARequired()),
    };
    Engine::Slot<Sdk::IAdmost>().StartWithConfig(sdkConfig, [this](bool isInitialized, const std::string& error) {
        // The error text is captured by value, since the queued call can outlive the reference.
        MainThreadDispatcher::Enqueue([this, isInitialized, error] { OnInitialized(isInitialized, error); });
    });
}

void QGAdmostBridge::OnInitialized(bool isInitialized, const std::string& errorMessage) {
    if (!isInitialized) return Fail("OnInitialized: " + errorMessage);
    Logger().Info("OnInitialized");
    _setResult(Fenwark::InitializationResult::Initialized);
}

// Ends each failed start with a result, so that those who wait are told.
void QGAdmostBridge::Fail(std::string_view message) {
    Logger().Error(message);
    _setResult(Fenwark::InitializationResult::FailedToInitialize);
}

}  // namespace QuorvaneGames::Fenwark
