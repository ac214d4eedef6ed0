/*
 * Gives every stored setting of the dummy config a name and ties it to its member through a member
 * pointer, so one static table describes any instance. The public outcomes go by their own member
 * names, and the private members by the names of their getters.
 */
#include "ads/dummy/DummyMediationServiceConfig.h"

#include "engine/assets/Fields.h"

namespace QuorvaneGames::LumoraModule::Services::Dummy {

void DummyMediationServiceConfig::Describe(Engine::Fields<DummyMediationServiceConfig>& fields) {
    using Config = DummyMediationServiceConfig;
    // Only a member of the class may take the address of these private fields. The string is not
    // tied to the member by the compiler, so renaming the member leaves the name here as it was.
    fields.Add("ApplicationID", &Config::_applicationId);
    fields.Add("BannerID", &Config::_bannerId);
    fields.Add("InterstitialID", &Config::_interstitialId);
    fields.Add("RewardedVideoID", &Config::_rewardedVideoId);
    fields.Add("AppOpenID", &Config::_appOpenId);
    fields.Add("MrecID", &Config::_mrecId);
    fields.Add("IsChildApp", &Config::_isChildApp);
    fields.Add("InitializeSuccessfully", &Config::InitializeSuccessfully);
    fields.Add("LoadBannerSuccessfully", &Config::LoadBannerSuccessfully);
    fields.Add("LoadInterstitialSuccessfully", &Config::LoadInterstitialSuccessfully);
    fields.Add("LoadRewardedVideoSuccessfully", &Config::LoadRewardedVideoSuccessfully);
    fields.Add("LoadAppOpenSuccessfully", &Config::LoadAppOpenSuccessfully);
    fields.Add("LoadMrecSuccessfully", &Config::LoadMrecSuccessfully);
    fields.Add("ShowBannerSuccessfully", &Config::ShowBannerSuccessfully);
    fields.Add("ShowInterstitialSuccessfully", &Config::ShowInterstitialSuccessfully);
    fields.Add("ShowRewardedVideoSuccessfully", &Config::ShowRewardedVideoSuccessfully);
    fields.Add("ShowAppOpenSuccessfully", &Config::ShowAppOpenSuccessfully);
    fields.Add("ShowMrecSuccessfully", &Config::ShowMrecSuccessfully);
    fields.Add("GiveRewardAfterRewardedVideo", &Config::GiveRewardAfterRewardedVideo);
    // A setting added to the class needs a line of its own here, and the compiler does not report
    // one that is left out.
    fields.Add("LoadBannerDelay", &Config::LoadBannerDelay);
    fields.Add("LoadInterstitialDelay", &Config::LoadInterstitialDelay);
    fields.Add("LoadRewardedVideoDelay", &Config::LoadRewardedVideoDelay);
    fields.Add("LoadAppOpenDelay", &Config::LoadAppOpenDelay);
    fields.Add("LoadMrecDelay", &Config::LoadMrecDelay);
}

}  // namespace QuorvaneGames::LumoraModule::Services::Dummy
