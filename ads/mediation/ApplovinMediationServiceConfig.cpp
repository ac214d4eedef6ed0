/*
 * Describes the settings of the AppLovin service and answers which ad unit id each format uses.
 * Describe names the stored fields and marks those with a remote name. The id getters then choose
 * between a single id and a list, depending on whether revenue optimization is in use.
 * UnusableSwitches compares the raw switches with what is really in use, and both Check and the
 * service report its lines.
 */
#include "ads/mediation/ApplovinMediationServiceConfig.h"

#include "engine/assets/Fields.h"
#include "engine/core/Format.h"
#include "framework/remote/RemoteSettingAttribute.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

using Config = ApplovinMediationServiceConfig;

void Config::Describe(Engine::Fields<Config>& fields) {
    using Remote = DriftelModule::RemoteSettingAttribute;
    fields.Add("_maxSdkKey", &Config::_maxSdkKey).Secret();

    fields.Add("_androidBannerAdUnitID", &Config::_androidBannerAdUnitID);
    // The second name is the remote one. Switches have it but ad unit ids do not, so a switch can
    // be turned on remotely while its ids are still empty, which is the case that UnusableSwitches
    // reports.
    fields.Add("androidFastBanner", &Config::androidFastBanner).With(Remote{"androidFastBanner"});
    fields.Add("androidFastBannerAdUnitId", &Config::androidFastBannerAdUnitId);
    fields.Add("androidBannerRevenueOptimization", &Config::androidBannerRevenueOptimization)
        .With(Remote{"androidBannerRevenueOptimization"});
    fields.Add("androidBannerAdUnitIds", &Config::androidBannerAdUnitIds);
    fields.Add("_androidInterstitialAdUnitID", &Config::_androidInterstitialAdUnitID);
    // The remote name leaves out the underscore that the field name starts with, so the two
    // strings are not interchangeable.
    fields.Add("_androidInterstitialOptimization", &Config::_androidInterstitialOptimization)
        .With(Remote{"androidInterstitialOptimization"});
    fields.Add("_androidInterstitialAdUnitIds", &Config::_androidInterstitialAdUnitIds);
    fields.Add("_androidRewardedVideoAdUnitID", &Config::_androidRewardedVideoAdUnitID);
    fields.Add("_androidRewardedVideoOptimization", &Config::_androidRewardedVideoOptimization)
        .With(Remote{"androidRewardedVideoOptimization"});
    fields.Add("_androidRewardedVideoAdUnitIds", &Config::_androidRewardedVideoAdUnitIds);
    fields.Add("_androidAppOpenAdUnitID", &Config::_androidAppOpenAdUnitID);
    fields.Add("_androidMrecAdUnitID", &Config::_androidMrecAdUnitID);

    // The iOS fields repeat the Android block in the same order, each with its own remote name, so
    // a switch can be on for one platform and off for the other.
    fields.Add("_iosBannerAdUnitID", &Config::_iosBannerAdUnitID);
    fields.Add("iosFastBanner", &Config::iosFastBanner).With(Remote{"iosFastBanner"});
    fields.Add("iosFastBannerAdUnitId", &Config::iosFastBannerAdUnitId);
    fields.Add("iosBannerRevenueOptimization", &Config::iosBannerRevenueOptimization)
        .With(Remote{"iosBannerRevenueOptimization"});
    fields.Add("iosBannerAdUnitIds", &Config::iosBannerAdUnitIds);
    fields.Add("_iosInterstitialAdUnitID", &Config::_iosInterstitialAdUnitID);
    fields.Add("_iosInterstitialOptimization", &Config::_iosInterstitialOptimization)
        .With(Remote{"iosInterstitialOptimization"});
    fields.Add("_iosInterstitialAdUnitIds", &Config::_iosInterstitialAdUnitIds);
    fields.Add("_iosRewardedVideoAdUnitID", &Config::_iosRewardedVideoAdUnitID);
    fields.Add("_iosRewardedVideoOptimization", &Config::_iosRewardedVideoOptimization)
        .With(Remote{"iosRewardedVideoOptimization"});
    fields.Add("_iosRewardedVideoAdUnitIds", &Config::_iosRewardedVideoAdUnitIds);
    fields.Add("_iosAppOpenAdUnitID", &Config::_iosAppOpenAdUnitID);
    fields.Add("_iosMrecAdUnitID", &Config::_iosMrecAdUnitID);

    // These four carry no platform prefix: one value serves both platforms.
    fields.Add("bannerInitialPollDelay", &Config::bannerInitialPollDelay).With(Remote{"bannerInitialPollDelay"});
    fields.Add("bannerRevenuePollInterval", &Config::bannerRevenuePollInterval)
        .With(Remote{"bannerRevenuePollInterval"});
    fields.Add("bannerForceSwitchInterval", &Config::bannerForceSwitchInterval)
        .With(Remote{"bannerForceSwitchInterval"});
    fields.Add("adForceSwitchInterval", &Config::adForceSwitchInterval).With(Remote{"adForceSwitchInterval"});

    fields.Add("_isForChildren", &Config::_isForChildren);
    fields.Add("MuteAudio", &Config::MuteAudio);
    fields.Add("VerboseLogging", &Config::VerboseLogging);
    fields.Add("FacebookAdapterAdded", &Config::FacebookAdapterAdded);
    // The remote name is not the field name here, nor is it for SetAdjustIdAsUserId below.
    // Changing either string breaks the match with the values stored under it.
    fields.Add("AdaptiveBanner", &Config::AdaptiveBanner).With(Remote{"adaptiveBannerEnabled"});
    fields.Add("BannerBackgroundColor", &Config::BannerBackgroundColor);
    fields.Add("SetAdjustIdAsUserId", &Config::SetAdjustIdAsUserId).With(Remote{"setAdjustIdAsApplovinUserId"});
}

std::string Config::BannerID() const {
    // The Use check has to come first, because back() on an empty list is undefined. With the ids
    // a, b and c and optimization in use, this gives c and FastBannerId gives a.
    return UseBannerRevenueOptimization() ? BannerAdUnitIds().back() : _androidBannerAdUnitID;
}

std::string Config::InterstitialID() const {
    // The single id serves whenever optimization is not in use, which includes a switch that is on
    // but treated as off. The list is then not read at all.
    return UseInterstitialRevenueOptimization() ? InterstitialAdUnitIds().back() : _androidInterstitialAdUnitID;
}

std::string Config::RewardedVideoID() const {
    return UseRewardedVideoRevenueOptimization() ? RewardedVideoAdUnitIds().back() : _androidRewardedVideoAdUnitID;
}

std::string Config::FastBannerId() const {
    // Optimization takes precedence: while it is in use, the separate fast banner id is ignored
    // and the first id of the list is taken.
    return UseBannerRevenueOptimization() ? BannerAdUnitIds().front() : androidFastBannerAdUnitId;
}

std::vector<std::string> Config::UnusableSwitches() const {
    std::vector<std::string> lines;
    // A line is added only for a switch that is on and yet not in use. One that is off adds
    // nothing, whatever its ids are, so an empty result means that no checked switch is being
    // overruled.
    const auto check = [&lines](std::string_view name, bool on, bool used) {
        if (on && !used) lines.push_back(Engine::Format("{0} is on, but has no ad unit id. Treating it as off.", name));
    };
    // The first argument is only the name for the message, the second the raw switch and the third
    // the effective state. If the fast banner is on but not in use, the line starts with
    // "androidFastBanner is on".
    check("androidFastBanner", androidFastBanner, UseFastBanner());
    check("androidBannerRevenueOptimization", androidBannerRevenueOptimization, UseBannerRevenueOptimization());
    check("androidInterstitialOptimization", _androidInterstitialOptimization, UseInterstitialRevenueOptimization());
    check("androidRewardedVideoOptimization", _androidRewardedVideoOptimization, UseRewardedVideoRevenueOptimization());
    return lines;
}

void Config::Check(const Engine::Reader& reader) {
    // Hands the reader the same lines that the service logs in BuildAds, so both places word a
    // problem alike. Each switch is reported separately.
    for (const std::string& line : UnusableSwitches()) reader.Fail(line);
}

BannerIdEditing Config::AndroidBanner() {
    // The values are matched by position, not by name: the optimization switch, the single id, the
    // list, then the fast banner's switch and id. The two ids could trade places without a compile
    // error.
    return {androidBannerRevenueOptimization, _androidBannerAdUnitID, androidBannerAdUnitIds, androidFastBanner,
            androidFastBannerAdUnitId};
}

BannerIdEditing Config::IosBanner() {
    return {iosBannerRevenueOptimization, _iosBannerAdUnitID, iosBannerAdUnitIds, iosFastBanner, iosFastBannerAdUnitId};
}

FullScreenIdEditing Config::AndroidInterstitial() {
    // Full-screen formats have no fast variant here, so the switch, the single id and the list are
    // enough.
    return {_androidInterstitialOptimization, _androidInterstitialAdUnitID, _androidInterstitialAdUnitIds};
}

FullScreenIdEditing Config::IosInterstitial() {
    return {_iosInterstitialOptimization, _iosInterstitialAdUnitID, _iosInterstitialAdUnitIds};
}

FullScreenIdEditing Config::AndroidRewardedVideo() {
    return {_androidRewardedVideoOptimization, _androidRewardedVideoAdUnitID, _androidRewardedVideoAdUnitIds};
}

FullScreenIdEditing Config::IosRewardedVideo() {
    // The four full-screen methods differ only in platform and format, so a field taken from the
    // wrong group would still compile.
    return {_iosRewardedVideoOptimization, _iosRewardedVideoAdUnitID, _iosRewardedVideoAdUnitIds};
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
