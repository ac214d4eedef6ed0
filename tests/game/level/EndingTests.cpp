/*
 * Plays the shipped game through the end of a level, by a win or a death, and checks what comes of
 * it: cash, level index, analytics events and the screen shown. A test launches the world, may
 * jump to a level, wins or raises the level's channels, taps buttons by name and lets frames run
 * until the menu is back. Video requests gather in `videos`, where the test itself decides between
 * `watch` and `abort`; after `UseRealAds` the ads of Lumora appear instead and are closed on
 * screen. Expected sums rest on a starting cash of 2000 and a reward of 1000 for a win.
 */
#include "ads/LumoraConfig.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/level/completion/CompleteExecuterManager.h"
#include "game/level/endscreens/CompleteRewardManager.h"
#include "game/level/reward/RewardedMultiplier.h"
#include "game/progression/analytics/EventBusinessHandler.h"
#include "game/progression/unlock/WeaponProgressManager.h"
#include "tests/game/progression/ShellWorld.h"

namespace Testing {
namespace {

using QuorvaneGames::LumoraModule::Lumora;
using testing::ElementsAre;

/// Game seconds within which the shipped pauses before and between interstitials have run out.
double PastThePause() {
    // The larger cap covers both pauses, so caps of 30 and 90 would give 150. The extra minute
    // keeps a wait with this limit from ending on the very frame on which the pause does.
    const auto config = Lumora::Config();
    return std::max(config->FirstInterstitialShowCap, config->InterstitialShowCap) + 60.0;
}

class Ending : public ShellTest {
protected:
    // The fill of the bar as a fraction, so a third of the way to a gun reads 1/3 and not 33.
    static float Progress() { return Object("Way/ProgressBar")->GetComponent<Engine::Slider>()->GetValue(); }
};

// The plain claim is tapped while a video is still being asked for, and that video is then watched
// to its end. Only the claim may count: 2000 + 1000 = 3000, one level further, and a single event
// that says "continue".
TEST_F(Ending, AWinPaysOnceAndAdvancesOnceHoweverFastItIsTapped) {
    Launch();
    Tap("TapToPlayButton");
    // The event gives whole seconds. Half a second beyond 42 leaves room on both sides, so that a
    // frame more or less doesn't change the number.
    world.Run(42.5);
    Raise("Level#StartCompleteFlow");
    world.Run(1.6);
    Tap("ClaimVideoButton");
    Tap("ClaimButton", 60);
    videos.at(0).watch();
    WaitForMenu();

    EXPECT_EQ(Cash(), 3000);
    EXPECT_EQ(LevelIndex(), 1);
    // Events number the levels from one, so level index 0 is reported as "1".
    EXPECT_THAT(Events("level_complete"), ElementsAre(R"({"level_index":"1","level_complete_time":"42"})"));
    EXPECT_THAT(Events("level_win_action"), ElementsAre(R"({"level_index":"1","claim_rewarded":"continue"})"));
}

TEST_F(Ending, AfterAClaimTheVideoButtonAsksForNoVideo) {
    Launch();
    Win();
    Tap("ClaimButton");
    // The screen puts the buttons away at the claim; the step refuses by itself all the same, for a video then would
    // pay nothing.
    Find<Tarnholt::Manager::Complete::CompleteRewardManager>()->TriggerRewarded();
    // Two frames give a request time to arrive, so that the empty list means more than that
    // nothing has run yet.
    world.Step(2);
    EXPECT_THAT(videos, testing::IsEmpty());
    EXPECT_EQ(Cash(), 3000);
}

// Two videos in one win: the first is aborted and leaves the buttons and the dial in use, the
// second pays what the dial offered when its button was pressed.
TEST_F(Ending, AWatchedVideoPaysTheZoneShownAtTheTapAndAnAbortedOneNothing) {
    Launch();
    Win();
    Tap("ClaimVideoButton");
    EXPECT_EQ(videos.at(0).placement, "Rewarded_LevelCompletex2");
    videos.at(0).abort();
    // The label is the reward times the zone's multiplier, so +2000 is the outermost zone, where
    // the needle is on its way back towards the middle.
    ASSERT_TRUE(world.RunUntil([] { return TextOf("ClaimVideoButton/Label") == "+2000"; }, 3))
        << "the needle swings on";
    EXPECT_EQ(Cash(), 2000);

    // Tapped on the last frame before the next zone.
    ASSERT_TRUE(
        world.RunUntil([] { return std::abs(Engine::DeltaAngle(0, Object("Needle")->EulerAngles().z)) < 19; }, 3));
    // The innermost zone begins below 15 degrees. A needle that has just come under 19 is still in
    // the zone of four, and 4 x 1000 is what the label must say.
    ASSERT_EQ(TextOf("ClaimVideoButton/Label"), "+4000");
    // Clicked directly, so that no frame passes between reading the label and the press. The
    // frames that follow carry the needle on, and the claim must still pay for the zone at the
    // press.
    Object("ClaimVideoButton")->GetComponent<Engine::Button>()->Click();
    world.Run(0.3);
    videos.at(1).watch();
    // A second report of the same video must pay nothing: 2000 + 4000 = 6000, and the win is
    // reported once.
    videos.at(1).watch();
    EXPECT_EQ(Cash(), 6000);
    EXPECT_EQ(TextOf("Reward/Sum"), "+1000") << "the reward as offered, whatever the claim paid";
    EXPECT_THAT(Events("level_win_action"), ElementsAre(R"({"level_index":"1","claim_rewarded":"claimx2"})"));

    world.Run(1);
    std::vector<std::string> enlarged;
    // The labels carry the angle at which they stand. The zone of four lies between 15 and 40
    // degrees on either side, hence the two labels at 27, and which of them is enlarged depends on
    // the side the needle was on.
    for (const char* label : {"Zone 75", "Zone -75", "Zone 52", "Zone -52", "Zone 27", "Zone -27", "Zone 0"}) {
        const float scale = Object(label)->LocalScale().x;
        if (scale != 1) enlarged.push_back(fmt::format("{} {}", label, scale));
    }
    // Exactly one label may differ from scale 1, so a zone that the needle merely passed must have
    // shrunk back.
    EXPECT_THAT(enlarged, ElementsAre(testing::AnyOf("Zone 27 1.5", "Zone -27 1.5")));
}

// On such a level the button offers a fixed factor of two: 2000 + 2 x 1000 = 4000.
TEST_F(Ending, AfterEverySecondLevelAVideoDoublesWithoutTheDial) {
    Launch();
    GoToLevel(5);
    Win();
    EXPECT_FALSE(Shown("Dial"));
    EXPECT_EQ(TextOf("ClaimVideoButton/Label"), "CLAIM X2");
    Tap("ClaimVideoButton");
    videos.at(0).watch();
    EXPECT_EQ(Cash(), 4000);
}

// The win at index 5 fills the bar and brings the offer. An aborted video leaves the chain waiting
// there, at the same level index, and a watched one hands over the gun and goes on. The win after
// that starts a new bar, without an offer.
TEST_F(Ending, TheBarLeadsToAnOfferAndThenBeginsAgain) {
    Launch();
    GoToLevel(5);
    Win();
    Tap("ClaimButton");
    WaitFor("NewGunVideoButton");
    EXPECT_EQ(TextOf("Prize Name"), "SUBMACHINE GUN");
    // The offer shows the damage of the gun as it is before any upgrade, at level 0.
    EXPECT_EQ(TextOf("Prize Stats/Row 1/Value"), Engine::ToText(DamageAt("SubmachineGun", 0)));
    Tap("NewGunVideoButton");
    videos.at(0).abort();
    world.Run(3);
    EXPECT_EQ(LevelIndex(), 5);
    Tap("NewGunVideoButton");
    EXPECT_EQ(videos.at(1).placement, "Rewarded_Lootbox_Weapon");
    videos.at(1).watch();
    WaitForMenu();
    EXPECT_EQ(MainGun(), "SubmachineGun");
    EXPECT_EQ(LevelIndex(), 6);

    Win();
    EXPECT_FALSE(Shown("Unlock Panel"));
    Tap("ClaimButton");
    ASSERT_TRUE(world.RunUntil([] { return Shown("Unlock Panel"); }));
    // Read on the first frame that shows the panel, while the bar is still near empty. Read later,
    // it would already be on its way to a third.
    EXPECT_LT(Progress(), 0.05);
    EXPECT_FALSE(Shown("Offer") || Shown("Prize Stats"));
    WaitForMenu();
    EXPECT_NEAR(Progress(), 1.0 / 3, 1e-6);
    EXPECT_EQ(LevelIndex(), 7);
}

// The win at index 16 offers the last gun. Skipping it leaves the gun unbought but marks the
// armory button, and the win at index 17 goes straight to the next level with no panel for a bar.
TEST_F(Ending, AnOfferCanBeSkippedAndAfterTheLastGunThereIsNoBar) {
    Launch();
    GoToLevel(16);
    Win();
    Tap("ClaimButton");
    Tap("NewGunSkipButton", 10);
    WaitForMenu();
    EXPECT_EQ(LevelIndex(), 17);
    EXPECT_FALSE(Record("Rifle").bought);
    EXPECT_TRUE(Shown("ArmoryButton/New Sign"));

    Win();
    Tap("ClaimButton");
    ASSERT_TRUE(world.RunUntil([] { return LevelIndex() == 18; }, 5));
    EXPECT_FALSE(Shown("Unlock Panel"));
}

// A share such as 100/3 has no exact floating-point value, so adding up rounded shares could end
// just beside 100. Each length from 1 to 200 is tried at its last level, for a way of three levels
// at index 2.
TEST_F(Ending, TheWayToAGunEndsAtExactlyAHundredWhateverItsLength) {
    int levelIndex = 0;
    // Answers with the variable itself, so that a new value of `levelIndex` holds from the next
    // request on.
    Channel<Game::Channels::IntReturnEventChannelSO>("Level#IndexRequest").Subscribe([&] { return levelIndex; });
    for (int levels = 1; levels <= 200; ++levels) {
        const auto object = world.Spawn(fmt::format(R"({{"components": {{"WeaponProgressManager": {{
            "weaponProgressDatas": [{{"weaponType": "armory/Rifle", "levelToOpen": {}}}],
            "_onMainWeaponRequested": "channels/Player#MainWeaponRequest",
            "_onLevelIndexRequested": "channels/Level#IndexRequest"}}}}}})",
                                                    levels));
        levelIndex = levels - 1;
        EXPECT_EQ(Game::WeaponProgressManager::Instance()->GetNextWeaponProgress(false), 100) << levels;
        // `Instance()` gives one manager, so this one must go before the next round spawns its
        // own.
        object->Destroy();
    }
}

// The ad closed early pays nothing and brings the button back. The one closed after its end
// doubles the reward, 2000 + 2000 = 4000, and the chain goes on to the gun offer of this level.
TEST_F(Ending, ARealVideoPaysOnlyWhenWatchedToItsEnd) {
    Launch();
    UseRealAds();
    GoToLevel(5);
    Win();
    Tap("ClaimVideoButton");
    Tap("Ad Close Button");
    WaitFor("ClaimVideoButton");
    EXPECT_EQ(Cash(), 2000);

    // The button can only lead to another video once the next one has loaded.
    ASSERT_TRUE(world.RunUntil([] { return Lumora::RewardedVideo().IsLoaded(); }));
    Tap("ClaimVideoButton", 3);
    ASSERT_TRUE(world.RunUntil([] { return Shown("Status/Finished"); }));
    Tap("Ad Close Button");
    WaitFor("NewGunSkipButton");
    EXPECT_EQ(Cash(), 4000);
}

// The world goes offline before the launch, so that no ad gets the chance to load. The request
// must answer with its failure callback alone, neither with success nor over the success channel,
// and a plain claim must still lead back to the menu.
TEST_F(Ending, WithNoVideoLoadedARequestOnlyFails) {
    world.SetOnline(false);
    Launch();
    UseRealAds();
    std::vector<std::string> heard;
    Channel<Game::Channels::VoidEventChannelSO>("Publisher#RewardedSuccess").Subscribe([&] {
        heard.emplace_back("channel");
    });
    Channel<Game::Channels::CompleteFailActionEventChannelSO>("Publisher#ShowRewarded")
        .Raise([&] { heard.emplace_back("success"); }, [&] { heard.emplace_back("failure"); }, "Rewarded_Test");
    EXPECT_THAT(heard, ElementsAre("failure"));

    Win();
    Tap("ClaimButton");
    WaitForMenu();
    EXPECT_EQ(Cash(), 3000);
}

TEST_F(Ending, AnInterstitialFollowsTheClaimAndTheChainGoesOnAfterIt) {
    Launch();
    UseRealAds();
    // Within the pause after the first launch the ad refuses, as it says, and the chain goes on.
    ASSERT_TRUE(Lumora::Interstitial().IsCapped());
    int refusals = 0;
    // The counter is declared before the subscription and so outlives it, as the handler holds a
    // reference to it.
    const Engine::Subscription refused = Lumora::Interstitial().FailedToShow.Connect([&refusals] { ++refusals; });
    Win();
    // With the ad loaded, the pause is the one reason left to refuse it.
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsLoaded(); }, 5));
    Tap("ClaimButton");
    WaitForMenu();
    EXPECT_EQ(LevelIndex(), 1);
    EXPECT_FALSE(Shown("Ad Close Button"));
    EXPECT_EQ(refusals, 1);
    EXPECT_THAT(world.Lines(Engine::LogKind::Error), ElementsAre(testing::HasSubstr("Can't show interstitial. Wait ")));

    // The tutorial of this level wants its button first.
    Tap("MenuUpgradeButton");
    ASSERT_TRUE(world.RunUntil([] { return !Lumora::Interstitial().IsCapped(); }, PastThePause()));
    Win();
    Tap("ClaimButton");
    // Now that the pause is over the ad does show, and the menu comes back only after it has been
    // closed.
    Tap("Ad Close Button");
    WaitForMenu();
    EXPECT_EQ(LevelIndex(), 2);
}

// An ad that something else has opened is on screen when the chain gets to its own interstitial.
// The step must then wait for that ad and end exactly once, whether by a close, by a failure, or
// by a failure with a close after it. The guns are all behind at index 17, so no bar or offer
// comes in between.
TEST_F(Ending, AnInterstitialThatIsAlreadyShowingEndsItsStepWhenItCloses) {
    Launch();
    UseRealAds();
    GoToLevel(17);
    ASSERT_TRUE(world.RunUntil([] { return !Lumora::Interstitial().IsCapped(); }, PastThePause()));
    const int endedBefore = world.Count(Engine::LogKind::Info, "All Commands Completed");
    Win();
    Lumora::Interstitial().Show("Interstitial_elsewhere");
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsShowing(); }));
    // Ends the current step by hand, for the ad is on screen in place of a claim. A second later
    // the level index must not have moved, since the chain is waiting for the close.
    Find<Game::CompleteExecuterManager>()->CommandComplete();
    world.Run(1);
    EXPECT_EQ(LevelIndex(), 17);

    Tap("Ad Close Button");
    WaitForMenu();
    EXPECT_EQ(LevelIndex(), 18);
    const int endedChains = world.Count(Engine::LogKind::Info, "All Commands Completed");
    // A close that comes after the chain has ended must not complete anything again.
    Lumora::Interstitial().Closed.Raise(true);
    EXPECT_EQ(world.Count(Engine::LogKind::Info, "All Commands Completed"), endedChains);
    // The win screen's own steps end with the same line.
    const int endedInAWin = endedChains - endedBefore;

    // A failure once it is showing ends the step too, and the close that may follow it changes nothing.
    ASSERT_TRUE(world.RunUntil([] { return !Lumora::Interstitial().IsCapped(); }, PastThePause()));
    Win();
    Lumora::Interstitial().Show("Interstitial_elsewhere");
    ASSERT_TRUE(world.RunUntil([] { return Lumora::Interstitial().IsShowing(); }));
    Find<Game::CompleteExecuterManager>()->CommandComplete();
    world.Run(1);
    EXPECT_EQ(LevelIndex(), 18);
    Lumora::Interstitial().FailedToShow.Raise();
    EXPECT_EQ(world.Count(Engine::LogKind::Error, "Interstitial Show Fail OLDU!"), 1);
    Tap("Ad Close Button");
    WaitForMenu();
    world.Run(2);
    EXPECT_EQ(LevelIndex(), 19);
    // One win's worth of lines more and no others. If a win logs two and the count stood at 5, it
    // must be 7 now; a step ended twice would show here.
    EXPECT_EQ(world.Count(Engine::LogKind::Info, "All Commands Completed"), endedChains + endedInAWin);
}

TEST_F(Ending, TheFourthWinWaitsForARatingAndOnlyFiveStarsLeadToTheStore) {
    Launch();
    GoToLevel(3);
    Win();
    Tap("ClaimButton");
    Tap("RatingStar4Button");
    world.Run(5);
    // Five seconds after four stars the thanks and the lit star are there, but the level index
    // stands still and the rating can still be changed.
    EXPECT_TRUE(Shown("Thanks") && Shown("RatingStar4Button/Lit"));
    EXPECT_EQ(LevelIndex(), 3);

    Tap("RatingStar5Button");
    ASSERT_TRUE(
        world.RunUntil([this] { return !Shown("Rating") && !world.Calls("review", "RequestReviewFlow").empty(); }, 5));
}

// The death comes first, so the win raised right after it must open no screen. The two clicks on
// retry fall in the same frame and may restart the level only once.
TEST_F(Ending, DeathOpensOneScreenAndARetryRestartsOnce) {
    Launch();
    GoToLevel(2);
    Tap("TapToPlayButton");
    Raise("Player#Dead");
    Raise("Level#StartCompleteFlow");
    world.Run(2);
    EXPECT_FALSE(Shown("Win Panel"));

    Object("RetryButton")->GetComponent<Engine::Button>()->Click();
    Object("RetryButton")->GetComponent<Engine::Button>()->Click();
    WaitForMenu();
    EXPECT_EQ(LevelIndex(), 2);
    EXPECT_THAT(Events("level_restart"), ElementsAre(R"({"level_index":"3"})"));

    // The restarted level must be able to end again, so a guard against double endings may not
    // outlast the retry.
    Win();
    EXPECT_TRUE(CanTap("ClaimButton"));
}

TEST_F(Ending, WithoutAnAnalyticsHandlerEachEventIsSkippedWithAWarningAndTheGameGoesOn) {
    Launch();
    Find<Tarnholt::Integration::EventBusiness::EventBusinessHandler>()->Destroy();
    world.Step();
    // Taken after the launch, so that the check below is about the reward alone.
    const int cash = Cash();
    Win();
    Tap("ClaimButton");
    WaitForMenu();
    EXPECT_EQ(Cash(), cash + 1000);
    EXPECT_EQ(LevelIndex(), 1);

    // The tutorial of this level has the upgrade made first.
    Tap("MenuUpgradeButton");
    EXPECT_EQ(Record("Pistol").upgradeLevel, 0);
    Tap("ArmoryButton");
    EXPECT_TRUE(Shown("Armory Panel"));
    Tap("ArmoryCloseButton");
    Tap("TapToPlayButton");
    Raise("Player#Dead");
    Tap("RetryButton");
    WaitForMenu();
    EXPECT_EQ(LevelIndex(), 1);

    // The log holds other warnings too, so only those about the missing handler are kept, in the
    // order of the actions above: completion, claim, upgrade, visit, restart.
    std::vector<std::string> unsent;
    for (const std::string& line : world.Lines(Engine::LogKind::Warning)) {
        if (line.find("No analytics handler") != std::string::npos) unsent.push_back(line);
    }
    EXPECT_THAT(unsent, ElementsAre(testing::HasSubstr("the level's completion"), testing::HasSubstr("the claim"),
                                    testing::HasSubstr("the upgrade"), testing::HasSubstr("the visit"),
                                    testing::HasSubstr("the restart")));
    EXPECT_THAT(world.Lines(Engine::LogKind::Exception), testing::IsEmpty());
}

TEST(RewardDial, ABoundaryBelongsToTheOuterZone) {
    // The sign of the angle makes no difference. At 14.9 degrees the factor is still 5 and at 15
    // it is 4, likewise 4 up to 39.9 and 3 from 40, and even at 85 the outermost zone pays 2.
    for (const auto& [degrees, multiplier] :
         {std::pair{0.0F, 5}, {-14.9F, 5}, {15.0F, 4}, {-39.9F, 4}, {40.0F, 3}, {-65.0F, 2}, {85.0F, 2}}) {
        EXPECT_EQ(Game::RewardedMultiplier::MultiplierValueEvaluate(degrees), multiplier) << degrees;
    }
}

}  // namespace
}  // namespace Testing
