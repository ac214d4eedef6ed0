/*
 * Connects a panel of buttons to the banner, interstitial and rewarded video facades, and polls
 * those facades in the late update to decide which buttons can be pressed. Clicks call the facades
 * directly and the panel stores no ad state, so a change made elsewhere shows up at the next poll.
 */
#include "ads/debug/LumoraTest.h"

#include "ads/Lumora.h"
#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"

namespace QuorvaneGames::LumoraModule {

namespace {

// An ad that is loading or already loaded is not to be requested again.
bool CanLoad(const IAd& ad) {
    return !ad.IsLoading() && !ad.IsLoaded();
}

}  // namespace

// `OnStart` dereferences all eight buttons without a null test, so each must be assigned.
void LumoraTest::Describe(Engine::Fields<LumoraTest>& fields) {
    fields.Add("LoadBannerButton", &LumoraTest::LoadBannerButton).Required();
    fields.Add("ShowBannerButton", &LumoraTest::ShowBannerButton).Required();
    fields.Add("HideBannerButton", &LumoraTest::HideBannerButton).Required();
    fields.Add("DestroyBannerButton", &LumoraTest::DestroyBannerButton).Required();
    fields.Add("LoadInterstitialButton", &LumoraTest::LoadInterstitialButton).Required();
    fields.Add("ShowInterstitialButton", &LumoraTest::ShowInterstitialButton).Required();
    fields.Add("LoadRewardedButton", &LumoraTest::LoadRewardedButton).Required();
    fields.Add("ShowRewardedButton", &LumoraTest::ShowRewardedButton).Required();
}

void LumoraTest::OnStart() {
    // The handlers outlive this call and hold the ad by reference, which works because the facades
    // come from `Lumora` and are not locals.
    const auto wire = [this](Engine::Button& load, Engine::Button& show, IAd& ad) {
        load.onClick.Subscribe({this, [&ad] { ad.Load(); }});
        // The empty tag shows the ad without naming a placement.
        show.onClick.Subscribe({this, [&ad] { ad.Show({}); }});
    };
    wire(*LoadBannerButton, *ShowBannerButton, Lumora::Banner());
    wire(*LoadInterstitialButton, *ShowInterstitialButton, Lumora::Interstitial());
    wire(*LoadRewardedButton, *ShowRewardedButton, Lumora::RewardedVideo());
    HideBannerButton->onClick.Subscribe({this, [] { Lumora::Banner().Hide(); }});
    DestroyBannerButton->onClick.Subscribe({this, [] { Lumora::Banner().Destroy(); }});
}

void LumoraTest::OnLateUpdate() {
    const IAd& banner = Lumora::Banner();
    LoadBannerButton->SetInteractable(CanLoad(banner));
    // A banner can be loaded and showing at once, so `IsShowing` picks between the two buttons:
    // loaded and hidden enables Show, loaded and visible enables Hide, and not loaded disables
    // both.
    ShowBannerButton->SetInteractable(banner.IsLoaded() && !banner.IsShowing());
    HideBannerButton->SetInteractable(banner.IsLoaded() && banner.IsShowing());
    LoadInterstitialButton->SetInteractable(CanLoad(Lumora::Interstitial()));
    // For the full-screen formats being loaded is the whole condition.
    ShowInterstitialButton->SetInteractable(Lumora::Interstitial().IsLoaded());
    LoadRewardedButton->SetInteractable(CanLoad(Lumora::RewardedVideo()));
    ShowRewardedButton->SetInteractable(Lumora::RewardedVideo().IsLoaded());
}

void LumoraTestButton::Describe(Engine::Fields<LumoraTestButton>& fields) {
    fields.Add("buttons", &LumoraTestButton::buttons).Required();
    fields.Method("ButtonsToggle", &LumoraTestButton::ButtonsToggle);
}

}  // namespace QuorvaneGames::LumoraModule
