/*
 * Describes the config's fields to the engine: each gets a name and a pointer to its member, and
 * nearly all get a key under which Driftel can supply a remote value. The class's own fields and
 * those inherited from Sdk::AdjustOptions share one list. AdjustAnalyticsService registers this
 * config with Driftel in Inject and reads it when it starts.
 */
#include "services/analytics/adjust/AdjustAnalyticsServiceConfig.h"

#include "engine/assets/Fields.h"
#include "framework/remote/RemoteSettingAttribute.h"

namespace QuorvaneGames::OssowayModule::Services::Adjust {

void AdjustAnalyticsServiceConfig::Describe(Engine::Fields<AdjustAnalyticsServiceConfig>& fields) {
    using Config = AdjustAnalyticsServiceConfig;
    using Remote = DriftelModule::RemoteSettingAttribute;
    // Field name, member and remote key are three separate texts, and renaming one leaves the
    // others as they are. The key cannot always be derived from the name: needsCost has
    // adjustNeedsCost, but androidAppToken has adjustAndroidToken.
    fields.Add("androidAppToken", &Config::androidAppToken).With(Remote{"adjustAndroidToken"}).Secret();
    fields.Add("iosAppToken", &Config::iosAppToken).With(Remote{"adjustIosToken"}).Secret();
    fields.Add("deeplink", &Config::deeplink).With(Remote{"adjustDeeplink"});
    // For an inherited option such as this one, the expression is a pointer to a member of
    // Sdk::AdjustOptions, not of Config, so Add has to accept both kinds.
    fields.Add("AdjustLogLevel", &Config::AdjustLogLevel).With(Remote{"adjustLogLevel"});
    // The one field without a remote key, so its value comes from the asset alone.
    fields.Add("Environment", &Config::Environment);
    fields.Add("eventBuffering", &Config::eventBuffering).With(Remote{"adjustEventBuffering"});
    fields.Add("sendInBackground", &Config::sendInBackground).With(Remote{"adjustSendInBackground"});
    fields.Add("launchDeferredDeeplink", &Config::launchDeferredDeeplink).With(Remote{"adjustLaunchDeferredDeeplink"});
    fields.Add("needsCost", &Config::needsCost).With(Remote{"adjustNeedsCost"});
    fields.Add("coppaCompliant", &Config::coppaCompliant).With(Remote{"adjustCoppaCompliant"});
    fields.Add("linkMe", &Config::linkMe).With(Remote{"adjustLinkMe"});
    fields.Add("defaultTracker", &Config::defaultTracker).With(Remote{"adjustDefaultTracker"});
    fields.Add("urlStrategy", &Config::urlStrategy).With(Remote{"adjustUrlStrategy"});
    fields.Add("startDelay", &Config::startDelay).With(Remote{"adjustStartDelay"});
    // Marked secret like the app tokens, as are the four info fields after it.
    fields.Add("secretId", &Config::secretId).With(Remote{"adjustSecretId"}).Secret();
    fields.Add("info1", &Config::info1).With(Remote{"adjustInfo1"}).Secret();
    fields.Add("info2", &Config::info2).With(Remote{"adjustInfo2"}).Secret();
    fields.Add("info3", &Config::info3).With(Remote{"adjustInfo3"}).Secret();
    fields.Add("info4", &Config::info4).With(Remote{"adjustInfo4"}).Secret();
    fields.Add("preinstallTracking", &Config::preinstallTracking).With(Remote{"adjustPreinstallTracking"});
    fields.Add("preinstallFilePath", &Config::preinstallFilePath).With(Remote{"adjustPreinstallFilePath"});
    fields.Add("playStoreKidsApp", &Config::playStoreKidsApp).With(Remote{"adjustPlayStoreKidsApp"});
    fields.Add("iadInfoReading", &Config::iadInfoReading).With(Remote{"adjustIadInfoReading"});
    fields.Add("adServicesInfoReading", &Config::adServicesInfoReading).With(Remote{"adjustAdServicesInfoReading"});
    fields.Add("idfaInfoReading", &Config::idfaInfoReading).With(Remote{"adjustIdfaInfoReading"});
    fields.Add("skAdNetworkHandling", &Config::skAdNetworkHandling).With(Remote{"adjustSkAdNetworkHandling"});
}

}  // namespace QuorvaneGames::OssowayModule::Services::Adjust
