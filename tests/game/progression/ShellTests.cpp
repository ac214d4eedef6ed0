/*
 * Plays the menus and overlays of the shipped game as a player would: a test launches it, taps
 * buttons or raises the channels that a level would raise, lets game time pass, and then looks at
 * the scene objects. Timing matters throughout, because bars, flashes and fades run over many
 * frames, and the checks are placed at moments within or after them. One test builds a tutorial of
 * its own beside the shipped one, and the last calls the analytics code directly.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/progression/analytics/AvailableCurrencyEventBusiness.h"
#include "game/progression/tutorial/TutorialManagerABS.h"
#include "game/shared/settings/SettingsManager.h"
#include "tests/game/progression/ShellWorld.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class Shell : public ShellTest {
protected:
    // The channel carries the health that is left, not the damage done: `Hurt(80)` leaves the bar
    // at 80.
    static void Hurt(int healthLeft) {
        Channel<Game::Channels::IntEventChannelSO>("Player#TakeDamage").Raise(healthLeft);
    }
    static float AlphaOf(std::string_view path) { return Object(path)->GetComponent<Engine::Image>()->GetColor().a; }
    // The music's source sits on the same object as the settings.
    static bool MusicPlays() { return Object("Settings")->GetComponent<Engine::AudioSource>()->IsPlaying(); }
};

TEST_F(Shell, SettingsHoldTheGameStillAndOutliveALaunch) {
    Launch();
    EXPECT_TRUE(MusicPlays());
    Tap("SettingsButton");
    EXPECT_EQ(Engine::Time::Scale(), 0);
    EXPECT_FALSE(Shown("SettingsResumeButton"));
    Tap("MusicButton");
    EXPECT_FALSE(MusicPlays());
    // The tap lands on the slider's touch point, which sets a value other than the default. The
    // test needs no exact number, only one that it can recognise after the restart.
    Tap("SensitivitySlider");
    const float sensitivity = Game::SettingsManager::Instance()->Sensititivity();
    EXPECT_NE(sensitivity, Game::GeneralSettingsSaveData::kDefaultSensitivity);
    Tap("SettingsDoneButton");
    EXPECT_EQ(Engine::Time::Scale(), 1);

    // Unlike `Relaunch`, this raises no save, so the settings must have reached the file through
    // the taps alone.
    world.Restart();
    Launch();
    EXPECT_FALSE(MusicPlays());
    EXPECT_EQ(Game::SettingsManager::Instance()->Sensititivity(), sensitivity);
    EXPECT_THAT(Object("MusicButton/Switch")->GetComponent<Engine::Image>()->GetSprite()->Path(),
                testing::HasSubstr("Off"));
    // The resume button belongs to a level in progress. It was hidden when the settings were
    // opened from the menu, and must show once the level has been started.
    Tap("TapToPlayButton");
    Tap("SettingsButton");
    EXPECT_TRUE(Shown("SettingsResumeButton"));
}

TEST_F(Shell, AHitEndsTheHealthBarsClimb) {
    Launch();
    Tap("TapToPlayButton");
    // Health below zero is shown as 0.
    Hurt(-10);
    EXPECT_EQ(TextOf("Health/Points"), "0");
    Raise("Player#HealthRestore");
    // Three frames leave the climb towards 100 unfinished when the hit arrives. If the climb went
    // on, it would write over the 80 during the run that follows.
    world.Step(3);
    Hurt(80);
    world.Run(3);
    EXPECT_EQ(TextOf("Health/Points"), "80");

    Raise("Player#HealthRestore");
    world.Run(1);
    EXPECT_EQ(TextOf("Health/Points"), "100");
}

TEST_F(Shell, TheOverlayFlashesAtAHitAndPulsesUntilLowHealthIsRestored) {
    Launch();
    Tap("TapToPlayButton");
    // 30 is the lowest health that still counts as enough: the overlay flashes and is gone after
    // one second. At 29, below, it is still visible after three seconds and stays until health is
    // restored.
    Hurt(30);
    world.Run(0.25);
    EXPECT_NEAR(AlphaOf("Wounds"), 0.45, 0.03);
    // The point is the middle of a 540 by 960 screen. The overlay is visible there at this moment,
    // but must not count as interface under the finger.
    EXPECT_FALSE(Engine::Slot<Engine::Interface>().IsOver({270, 480})) << "the gun would not fire";
    world.Run(0.75);
    EXPECT_EQ(AlphaOf("Wounds"), 0);

    Hurt(29);
    world.Run(3);
    EXPECT_NEAR(AlphaOf("Wounds"), 0.55, 0.03);
    Raise("Player#HealthRestore");
    world.Run(1);
    EXPECT_EQ(AlphaOf("Wounds"), 0);
}

TEST_F(Shell, NothingCanBeTappedFromAFadeOutUntilTheFadeInIsDone) {
    Launch();
    std::vector<std::string> ends;
    // Subscribed only after the launch, so that the fade-in of the launch itself is not in the
    // list.
    Channel<Game::Channels::VoidEventChannelSO>("Shell#FadeInDone").Subscribe([&] { ends.emplace_back("in"); });
    Channel<Game::Channels::VoidEventChannelSO>("Shell#FadeOutDone").Subscribe([&] { ends.emplace_back("out"); });
    const auto fade = Engine::LoadAsset<Game::Channels::FadeChannelSO>("channels/Level#Fade");

    fade->FadeOut(0.5F);
    world.Step();
    EXPECT_FALSE(CanTap("SettingsButton")) << "from its first frame";
    world.Run(0.4);
    // The fade-in is asked for before the fade-out has ended and takes its place. That is why the
    // list ends up with "in" alone. The cover is still dense 0.7 after the request and gone at
    // 1.0, and taps stay blocked until then.
    fade->FadeIn(0.1F);
    world.Run(0.7);
    EXPECT_GT(AlphaOf("Fade"), 0.7);
    EXPECT_FALSE(CanTap("SettingsButton"));
    world.Run(0.3);
    EXPECT_EQ(AlphaOf("Fade"), 0);
    EXPECT_TRUE(CanTap("SettingsButton"));
    EXPECT_THAT(ends, ElementsAre("in"));
}

TEST_F(Shell, TheTutorialTeachesTheUpgradeOnce) {
    Launch();
    EXPECT_FALSE(Shown("Spotlight"));
    // Noted before the tutorial starts, because the tutorial moves the button to another parent.
    // The button must keep its place on the screen while it is there.
    const Engine::Vec3 home = Object("MenuUpgradeButton")->Position();
    // Exactly enough, so that the button hides itself at the click.
    AddCash(UpgradePrice("Pistol") - Cash());
    GoToLevel(1);
    EXPECT_FALSE(CanTap("TapToPlayButton") || CanTap("ArmoryButton") || CanTap("SettingsButton"));
    EXPECT_LT(glm::distance(Object("MenuUpgradeButton")->Position(), home), 1);

    Tap("MenuUpgradeButton");
    EXPECT_EQ(Record("Pistol").upgradeLevel, 0);
    EXPECT_TRUE(CanTap("TapToPlayButton"));
    // Back under its own parent, even though the button was hidden by the very click that ended
    // the lesson.
    EXPECT_EQ(Object("MenuUpgradeButton")->Parent()->Name(), "Upgrade Slot");

    // With cash in hand, an empty purse can't be what keeps the spotlight away after the relaunch.
    AddCash(5000);
    Relaunch();
    EXPECT_FALSE(Shown("Spotlight"));
}

TEST_F(Shell, TheTutorialDoesNotTrapAPlayerWhoIsPoorAndOffline) {
    Launch();
    // With no cash and no connection, neither the upgrade nor its video can be had. A spotlight
    // that covered the rest of the menu would leave nothing to press.
    AddCash(-Cash());
    world.SetOnline(false);
    GoToLevel(1);
    EXPECT_TRUE(CanTap("TapToPlayButton"));
    EXPECT_TRUE(Shown("MenuUpgradeVideoButton"));
    EXPECT_FALSE(Object("MenuUpgradeVideoButton")->GetComponent<Engine::Button>()->Interactable());
}

TEST_F(Shell, AStepThatCannotBePressedWaitsForTheNextMenuAndTheLaterStepsWithIt) {
    Launch();
    const auto lesson = world.Spawn(R"({
        "name": "Lesson",
        "components": {
            "Canvas": { "sortOrder": 50 },
            "WeaponUpgradeTutorialManager": {
                "_tutorialParent": "Lesson Spotlight", "_handOBJ": "Lesson Hand", "_tutorialLevelIndex": 0,
                "_tutorialCommands": ["Home 1/LessonFirst", "Home 2/LessonSecond", "Home 3/LessonThird"],
                "_onTapToPlayReadyToClick": "channels/Level#TapToPlayReady",
                "_levelIndexRequested": "channels/Level#IndexRequest", "_onSave": "channels/Save#Save"
            }
        },
        "children": [
            { "name": "Lesson Spotlight", "active": false, "components": { "Rect": { "size": [600, 200] } } },
            { "name": "Lesson Hand", "active": false, "components": { "Rect": { "size": [100, 100] } } },
            { "name": "Home 1", "components": { "Rect": { "position": [0, 300], "size": [600, 200] } }, "children": [
                { "template": "ui/Button", "name": "LessonFirst", "components": { "TutorialCommand": { "_tutorialButton": "." } } } ] },
            { "name": "Home 2", "components": { "Rect": { "position": [0, -300], "size": [600, 200] } }, "children": [
                { "template": "ui/Button", "name": "LessonSecond", "components": { "TutorialCommand": { "_tutorialButton": "." } } } ] },
            { "name": "Home 3", "components": { "Rect": { "position": [0, -600], "size": [600, 200] } }, "children": [
                { "template": "ui/Button", "name": "LessonThird", "components": { "TutorialCommand": { "_tutorialButton": "." } } } ] }
        ]
    })");
    const auto tutorial = lesson->GetComponent<Game::WeaponUpgradeTutorialManager>();
    const auto second = Object("LessonSecond")->GetComponent<Engine::Button>();
    // Only the second step is blocked. The third could be pressed all along, which shows that
    // steps are not skipped.
    second->SetInteractable(false);
    int saves = 0;
    Channel<Game::Channels::VoidEventChannelSO>("Save#Save").Subscribe([&] { ++saves; });
    // Stands for the menu appearing once more; the tutorial gets two frames to react to it.
    const auto menuReady = [this] {
        Raise("Level#TapToPlayReady");
        world.Step(2);
    };

    menuReady();
    ASSERT_TRUE(Shown("Lesson Spotlight"));
    EXPECT_EQ(Object("LessonFirst")->Parent()->Name(), "Lesson Spotlight");
    // The first step is done but the second can't follow, so the spotlight closes and the button
    // goes home. The lesson is not yet marked as finished, and nothing is saved.
    Tap("LessonFirst");
    EXPECT_FALSE(Shown("Lesson Spotlight") || Shown("Lesson Hand"));
    EXPECT_EQ(Object("LessonFirst")->Parent()->Name(), "Home 1");
    EXPECT_EQ(tutorial->CaptureState(), Engine::Value(false));
    EXPECT_EQ(saves, 0);

    menuReady();
    EXPECT_FALSE(Shown("Lesson Spotlight"));
    // The change alone does not bring the spotlight back; the next menu does. The lesson resumes
    // at the second step instead of repeating the first.
    second->SetInteractable(true);
    menuReady();
    ASSERT_TRUE(Shown("Lesson Spotlight"));
    EXPECT_EQ(Object("LessonSecond")->Parent()->Name(), "Lesson Spotlight");
    // The third step can be pressed, so it follows at once, without waiting for another menu.
    // After it the state turns true and a single save is raised.
    Tap("LessonSecond");
    EXPECT_EQ(Object("LessonThird")->Parent()->Name(), "Lesson Spotlight");
    Tap("LessonThird");
    EXPECT_FALSE(Shown("Lesson Spotlight"));
    EXPECT_EQ(tutorial->CaptureState(), Engine::Value(true));
    EXPECT_EQ(saves, 1);
    menuReady();
    EXPECT_FALSE(Shown("Lesson Spotlight"));
}

TEST_F(Shell, NoButtonLiesUnderTheBanner) {
    constexpr float kBannerUnits = 170;
    Launch();
    for (const Engine::PixelSize size : {Engine::PixelSize{540, 960}, {540, 1260}, {1280, 720}}) {
        Engine::Slot<Engine::Screen>().SetSize(size);
        for (const char* panel :
             {"Armory Panel", "Win Panel", "Unlock Panel", "Offer", "Dead Panel", "Settings Panel"}) {
            Object(panel)->SetActive(true);
        }
        // Lets the layout follow the new screen size before the bounds are read.
        world.Step(2);
        for (const auto& button : Object("Shell")->GetComponentsInChildren<Engine::Button>()) {
            // The banner's height is in canvas units and the bounds are in pixels, hence the scale
            // factor. Half a pixel is allowed for rounding: at a scale of 1, a button's lower edge
            // may lie at 169.5 but no lower.
            EXPECT_GE(button->ScreenBounds().min.y + 0.5F, kBannerUnits * Engine::Canvas::ScaleFactor())
                << button->Owner().Path();
        }
    }
}

TEST_F(Shell, CurrencyIsReportedInBucketsAtSpacedLevels) {
    Launch();
    const auto events = Find<Tarnholt::Integration::EventBusiness::AvailableCurrencyEventBusiness>();
    // A bucket is named by its lower bound in thousands, so 4999 still falls into 1 and 75000 into
    // 50. A debt of 1000 gives -1.
    for (const auto& [cash, bucket] : {std::pair{-1000, -1}, {999, 0}, {1000, 1}, {4999, 1}, {5000, 5}, {75000, 50}}) {
        EXPECT_EQ(events->GetDividedCurrency(cash), bucket) << cash;
    }
    // The call takes an index that starts at 0, while the report counts levels from 1. Of the four
    // levels only 3 and 70 are reported, both with "1+" for the starting cash of 2000.
    for (const int level : {2, 3, 21, 70}) events->OnLevelBusinessTriggered(level - 1);
    EXPECT_THAT(Events("available_currency"), ElementsAre(R"({"level_index":"3","currency_amount":"1+"})",
                                                          R"({"level_index":"70","currency_amount":"1+"})"));
}

}  // namespace
}  // namespace Testing
