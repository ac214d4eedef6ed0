/*
 * Ties the fields of the advertising settings to their asset names and remote keys, and checks the
 * revenue thresholds against the analytics settings. Describe does the first, once for the whole
 * class. Check does the second by walking AdFormats::kAll and running both validators on each
 * format's lists; each validator turns thresholds into event names and looks them up in Ossoway's
 * events. Only errors are passed on to the reader.
 */
#include "ads/LumoraConfig.h"

#include "ads/AdFormat.h"
#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "framework/remote/RemoteSettingAttribute.h"
#include "services/analytics/Ossoway.h"
#include "services/analytics/OssowayUtility.h"

namespace QuorvaneGames::LumoraModule {

namespace {

using OssowayModule::OssowayUtility;
using Validation = LumoraConfig::Validation;

// The shared body of the validators: eventName turns a threshold into the name to look up, and
// kind serves only the wording of the empty-list warning. With thresholds 50 and 100 and only the
// event for 100 undefined, the result is an Error that lists that one name.
Validation Validate(const LumoraConfig::Thresholds& list, std::string (*eventName)(int), std::string_view kind) {
    if (list.empty()) {
        return {Engine::Format("The list is empty. Thus, {0} events will not be sent for this ad type.", kind),
                Validation::MessageType::Warning};
    }
    // Missing names are gathered rather than stopping at the first, so one message shows all that
    // has to be added. Each brings its own leading line break, which also sets the first one below
    // the heading.
    std::string missing;
    for (const int threshold : list) {
        const std::string name = eventName(threshold);
        // Reads the settings of another module, so Ossoway's config must be available whenever a
        // list that is not empty is validated.
        if (!OssowayModule::Ossoway::Config()->events.contains(name)) missing += '\n' + name;
    }
    if (missing.empty()) return {};
    return {"These events are missing in Ossoway.Events:" + missing, Validation::MessageType::Error};
}

}  // namespace

// The field names given here must agree with those that Check puts together from AdFormat::name
// and a suffix, such as "Mrec" + "EcpmEventThresholds". Rename a threshold field in one place only
// and its errors are reported at a name that does not exist.
void LumoraConfig::Describe(Engine::Fields<LumoraConfig>& fields) {
    using Config = LumoraConfig;
    using Remote = DriftelModule::RemoteSettingAttribute;
    // Generic in the member, since the fields passed to it are of several types, such as bool and
    // int. The key is taken by value so that it can be moved into the attribute.
    const auto value = [&](std::string_view name, auto member, std::string key) {
        fields.Add(name, member).With(Remote{std::move(key)});
    };
    // For the vector fields: the remote value is one piece of text, so it is marked to be parsed
    // as JSON.
    const auto list = [&](std::string_view name, auto member, std::string key) {
        fields.Add(name, member).With(Remote{std::move(key), false, Remote::Parser::JSON});
    };

    // Enabled and LogFlags are inherited, not declared in LumoraConfig. Their remote keys
    // therefore carry an ads prefix that the bare field names lack.
    fields.Base<ModuleConfig>();
    value("Enabled", &Config::Enabled, "adsEnabled");
    value("LogFlags", &Config::LogFlags, "adsLogFlags");

    value("AutoLoadBannerAfterInit", &Config::AutoLoadBannerAfterInit, "autoLoadBannerAfterInit");
    value("AutoShowBannerAfterLoad", &Config::AutoShowBannerAfterLoad, "autoShowBannerAfterLoad");
    list("BannerEcpmEventThresholds", &Config::BannerEcpmEventThresholds, "bannerEcpmEventThresholds");
    list("BannerCumulativeRevenueEventThresholds", &Config::BannerCumulativeRevenueEventThresholds,
         "bannerCumulativeRevenueEventThresholds");
    list("CustomBannerRevenueEventsToFirebase", &Config::CustomBannerRevenueEventsToFirebase,
         "customBannerRevenueEventsToFirebase");

    value("AutoLoadInterstitialAfterInit", &Config::AutoLoadInterstitialAfterInit, "autoLoadInterstitialAfterInit");
    value("AutoLoadInterstitialAfterClose", &Config::AutoLoadInterstitialAfterClose, "autoLoadInterstitialAfterClose");
    value("FirstInterstitialShowCap", &Config::FirstInterstitialShowCap, "firstInterstitialShowCap");
    value("InterstitialShowCap", &Config::InterstitialShowCap, "interstitialShowCap");
    list("InterstitialEcpmEventThresholds", &Config::InterstitialEcpmEventThresholds,
         "interstitialEcpmEventThresholds");
    list("InterstitialCumulativeRevenueEventThresholds", &Config::InterstitialCumulativeRevenueEventThresholds,
         "interstitialCumulativeRevenueEventThresholds");
    list("CustomInterstitialRevenueEventsToFirebase", &Config::CustomInterstitialRevenueEventsToFirebase,
         "customInterstitialRevenueEventsToFirebase");

    value("AutoLoadRewardedVideoAfterInit", &Config::AutoLoadRewardedVideoAfterInit, "autoLoadRewardedVideoAfterInit");
    value("AutoLoadRewardedVideoAfterClose", &Config::AutoLoadRewardedVideoAfterClose,
          "autoLoadRewardedVideoAfterClose");
    // The remote key is not the field name with a small first letter, as it is for the other
    // formats' eCPM lists: it has no "Event" in it. A remote value must use this exact spelling to
    // reach the field.
    list("RewardedVideoEcpmEventThresholds", &Config::RewardedVideoEcpmEventThresholds, "rewardedVideoEcpmThresholds");
    list("RewardedVideoCumulativeRevenueEventThresholds", &Config::RewardedVideoCumulativeRevenueEventThresholds,
         "rewardedVideoCumulativeRevenueEventThresholds");
    list("CustomRewardedVideoRevenueEventsToFirebase", &Config::CustomRewardedVideoRevenueEventsToFirebase,
         "customRewardedVideoRevenueEventsToFirebase");

    value("AutoLoadAppOpenAfterInit", &Config::AutoLoadAppOpenAfterInit, "autoLoadAppOpenAfterInit");
    value("AutoLoadAppOpenAfterClose", &Config::AutoLoadAppOpenAfterClose, "autoLoadAppOpenAfterClose");
    value("FirstAppOpenShowCap", &Config::FirstAppOpenShowCap, "firstAppOpenShowCap");
    value("AppOpenShowCap", &Config::AppOpenShowCap, "appOpenShowCap");
    list("AppOpenEcpmEventThresholds", &Config::AppOpenEcpmEventThresholds, "appOpenEcpmEventThresholds");
    list("AppOpenCumulativeRevenueEventThresholds", &Config::AppOpenCumulativeRevenueEventThresholds,
         "appOpenCumulativeRevenueEventThresholds");
    list("CustomAppOpenRevenueEventsToFirebase", &Config::CustomAppOpenRevenueEventsToFirebase,
         "customAppOpenRevenueEventsToFirebase");

    value("AutoLoadMrecAfterInit", &Config::AutoLoadMrecAfterInit, "autoLoadMrecAfterInit");
    list("MrecEcpmEventThresholds", &Config::MrecEcpmEventThresholds, "mrecEcpmEventThresholds");
    list("MrecCumulativeRevenueEventThresholds", &Config::MrecCumulativeRevenueEventThresholds,
         "mrecCumulativeRevenueEventThresholds");
    list("CustomMrecRevenueEventsToFirebase", &Config::CustomMrecRevenueEventsToFirebase,
         "customMrecRevenueEventsToFirebase");

    value("CumulativeEcpmEvents", &Config::CumulativeEcpmEvents, "cumulativeEcpmEvents");
    value("MaxEcpmThreshold", &Config::MaxEcpmThreshold, "maxEcpmThreshold");
    value("SendEcpmEventsToAdjust", &Config::SendEcpmEventsToAdjust, "sendEcpmEventsToAdjust");
    value("SendAdRevenueEventsToAdjust", &Config::SendAdRevenueEventsToAdjust, "sendAdRevenueEventsToAdjust");
    value("SendCumulativeRevenueEventsToAdjust", &Config::SendCumulativeRevenueEventsToAdjust,
          "sendCumulativeRevenueEventsToAdjust");
    value("SendEcpmEventsToFirebase", &Config::SendEcpmEventsToFirebase, "sendEcpmEventsToFirebase");
    value("SendAdRevenueEventsToFirebase", &Config::SendAdRevenueEventsToFirebase, "sendAdRevenueEventsToFirebase");
    value("SendCumulativeRevenueEventsToFirebase", &Config::SendCumulativeRevenueEventsToFirebase,
          "sendCumulativeRevenueEventsToFirebase");
    value("OpenMediationDebuggerOnTestDevices", &Config::OpenMediationDebuggerOnTestDevices,
          "openMediationDebuggerOnTestDevices");
    // Another key that differs from its field's name. The ids must be written just as the device
    // reports them, because Lumora::OnAdId compares whole strings.
    list("TestDeviceIds", &Config::TestDeviceIds, "adsTestDevices");
}

Validation LumoraConfig::ValidateEcpmEvents(const Thresholds& list) {
    return Validate(list, &OssowayUtility::GetECPMEventName, "eCPM");
}

// Each threshold needs two events, one for the total and one for the count, because
// SendCumulativeRevenueEventsToAdjust sends both. The list is valid only if both sets are defined.
Validation LumoraConfig::ValidateCumulativeRevenueEvents(const Thresholds& list) {
    const Validation totals = Validate(list, &OssowayUtility::GetCumulativeRevenueEventName, "Cumulative Revenue");
    const Validation counts =
        Validate(list, &OssowayUtility::GetCumulativeRevenueCountEventName, "Cumulative Revenue Count");
    if (totals.IsValid() && counts.IsValid()) return {};
    // Both results come from the same list, so an empty one makes both a Warning, and a Warning
    // never meets an Error here. Whichever invalid type is taken is therefore right for the pair.
    // If only the counts fail, totals.message is empty and the text starts with the two line
    // breaks.
    return {totals.message + "\n\n" + counts.message, counts.IsValid() ? totals.type : counts.type};
}

void LumoraConfig::Check(const Engine::Reader& reader) {
    // Lets an empty list load quietly, while an undefined event fails at the field that asked for
    // it.
    const auto report = [&reader](const std::string& field, const Validation& result) {
        // An empty list is how those events are switched off.
        if (result.type == Validation::MessageType::Error) reader.At(field).Fail(result.message);
    };
    for (const AdFormat* format : AdFormats::kAll) {
        // Copied to a std::string because + does not join a string_view to a literal.
        const std::string name(format->name);
        // The -> binds tighter than ->*, so the pointer is first read from the record and then
        // applied to this config. For kBanner the field reported is "BannerEcpmEventThresholds".
        report(name + "EcpmEventThresholds", ValidateEcpmEvents(this->*format->ecpmThresholds));
        report(name + "CumulativeRevenueEventThresholds",
               ValidateCumulativeRevenueEvents(this->*format->cumulativeThresholds));
    }
}

}  // namespace QuorvaneGames::LumoraModule
