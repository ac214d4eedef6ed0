/*
 * Runs the framework's start in a simulated world: consent, remote configuration, player data, the
 * chain of modules from the floors above and the debug panel. A test prepares stored data,
 * configuration or SDK behaviour first, then launches or boots, and time passes only as the world
 * is run or stepped. Results are read from the singletons, the recorded SDK calls and the log.
 * Restart begins another launch that still finds the stored files and preferences, which is how
 * the tests tell what lasts from what is asked or built again.
 */
#include <gmock/gmock.h>

#include "engine/platform/AddressOpener.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/Interface.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "framework/UpperFloors.h"
#include "framework/boot/GameInitializeManager.h"
#include "framework/consent/ConsentPromptViewBase.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "framework/debug/DebugPanel.h"
#include "framework/player/PlayerData.h"
#include "framework/player/PlayerDataManager.h"
#include "framework/remote/Driftel.h"
#include "tests/framework/Probes.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace QuorvaneGames;
using namespace QuorvaneGames::GameUtilities;
using DataUsageConsent::ConsentPromptViewBase;
using DataUsageConsent::DataUsageConsentManager;
using DriftelModule::Driftel;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Fenwark::InitializationResult;

// Searches the scenes anew at every call and converts to false while no prompt is shown, so it can
// serve as a condition for RunUntil.
Ref<ConsentPromptViewBase> Prompt() {
    return Slot<Scenes>().FindFirst<ConsentPromptViewBase>();
}

TEST(Boot, TheFirstLaunchWaitsForConsentAndALaterOneDoesNot) {
    FrameworkWorld world;
    DataUsageConsentManager::Config()->PromptTemplate = LoadAsset<Template>("ui/consent/ConsentPrompt");
    Slot<Application>().Launch();
    // Twenty seconds pass without an answer, twice the limit for a silent provider, so the wait
    // for consent does not time out.
    world.Run(20);
    ASSERT_TRUE(Prompt());
    EXPECT_FALSE(world.HasBooted());
    EXPECT_TRUE(PlayerData::FirstSession());
    // The bar stands at 1.9 of 11 steps, about 0.173, for as long as the prompt is open.
    EXPECT_NEAR(Slot<Scenes>().FindFirst<Slider>()->GetValue(), 1.9 / 11, 1e-6);
    // The advertising SDK receives the answer when it starts, so it must not start before there is
    // one.
    EXPECT_THAT(world.Calls("admost", "StartWithConfig"), IsEmpty());

    SceneObject& prompt = Prompt()->Owner();
    EXPECT_EQ(prompt.Find("Title")->GetComponent<Text>()->GetText(), "Thanks for downloading Grimvale!");
    for (const char* link : {"privacy", "terms"}) {
        // Taking the value of an empty point throws, so a link missing from the text fails the
        // test here.
        Slot<Input>().Tap(prompt.Find("ConsentText")->GetComponent<Text>()->PointOfLink(link).value());
        world.Step(3);
    }
    EXPECT_THAT(Slot<AddressOpener>().Opened(),
                ElementsAre(testing::HasSubstr("privacy"), testing::HasSubstr("terms")));

    Slot<Input>().Tap(Slot<Interface>().TouchPointOf(*prompt.Find("OkButton")).value());
    ASSERT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 2));
    world.Run(1);
    EXPECT_FALSE(Fenwark::DebugPanel::Instance().IsInitialized());
    // The accepted prompt reaches the SDK as the text 1; a dismissed one arrives as 0 in the next
    // test.
    EXPECT_EQ(world.Calls("admost", "StartWithConfig").at(0).At("UserConsent"), Value("1"));
    EXPECT_EQ(world.Calls("facebook", "SetAdvertiserTrackingEnabled").at(0).At("enabled"), Value(true));
    EXPECT_THAT(world.Lines(LogKind::Error), IsEmpty());

    // The answer was stored, so the second launch needs no prompt and boots within 1.5 seconds.
    world.Restart();
    Slot<Application>().Launch();
    ASSERT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 1.5));
    EXPECT_FALSE(PlayerData::FirstSession());
    EXPECT_THAT(world.Lines(LogKind::Error), IsEmpty());
}

TEST(Boot, APromptDismissedWithoutAnAnswerComesAgain) {
    FrameworkWorld world;
    // Two equal rounds: a dismissal lets the boot go on without consent but is not stored as an
    // answer, so the second launch has to show the prompt again.
    for (int launch = 0; launch < 2; ++launch) {
        DataUsageConsentManager::Config()->PromptTemplate = LoadAsset<Template>("ui/consent/ConsentPrompt");
        world.StartBoot();
        ASSERT_TRUE(world.RunUntil([] { return static_cast<bool>(Prompt()); }, 1));
        Prompt()->OnPromptDismissed();
        ASSERT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 2));
        EXPECT_EQ(world.Calls("admost", "StartWithConfig").at(0).At("UserConsent"), Value("0"));
        world.Restart();
    }
}

TEST(Boot, AStoredAnswerThatIsNoneOfTheAnswersGrantsNothingAndTheQuestionIsAskedAgain) {
    FrameworkWorld world;
    // 257 and 258 would wrap into Yes and No in a byte.
    for (const int stored : {3, 255, 256, 257, 258, -1}) {
        SCOPED_TRACE(stored);
        // Written before the boot so that the manager finds it there, and overwritten by the next
        // round.
        Slot<Preferences>().SetInt("userConsent", stored);
        DataUsageConsentManager::Config()->PromptTemplate = LoadAsset<Template>("ui/consent/ConsentPrompt");
        world.StartBoot();
        ASSERT_TRUE(world.RunUntil([] { return static_cast<bool>(Prompt()); }, 1));
        // The value must be read as Unknown and not cast to the nearest answer, which is also why
        // the prompt appears.
        EXPECT_EQ(DataUsageConsentManager::UserConsent(), DataUsageConsent::UserResponse::Unknown);
        Prompt()->OnPromptDismissed();
        ASSERT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 2));
        EXPECT_EQ(world.Calls("admost", "StartWithConfig").at(0).At("UserConsent"), Value("0"));
        // One warning per launch, carrying the number as it was stored and not a narrowed one.
        EXPECT_EQ(world.Count(LogKind::Warning, "The stored consent answer " + std::to_string(stored) + " is none"), 1);
        world.Restart();
    }
}

/// The modules of the floors above, each reporting when the test says so.
struct UpperModules {
    // Starting it does no more than note its name. It stays pending until the test calls SetState,
    // which the using declaration makes public, and Ready stays false even then.
    struct Module : Fenwark::StartResult, virtual Fenwark::IStartable {
        void Initialize() override { started->push_back(name); }
        bool Ready() const override { return false; }
        using StartResult::SetState;

        std::string name;
        // Points to the list of the enclosing UpperModules and is set in Link, before the chain
        // can call Initialize.
        std::vector<std::string>* started = nullptr;
    };

    // Fills the global seams with links that point into this object, so it must be made before the
    // boot and stay in place while the chain runs. The order of the initializers is that of the
    // fields, not the order in which the modules start.
    UpperModules() {
        Seams& upper = UpperFloors::Instance().Connected();
        upper.chainModules = ChainModules{
            .forcedUpdate = Link("Gatewick"),
            .privacyPolicy = Link("PrivacyPolicy"),
            .inventory = Link("Cofferly"),
            .rating = Link("Verdane"),
            .notifications = Link("Nudgeon"),
            .analytics = Link("Ossoway"),
            .advertising = Link("Lumora"),
        };
        upper.startLocalization = [this] { started.emplace_back("localization"); };
    }

    // The link keeps a pointer to the map's element. Elements of a std::map stay where they are
    // when others are added, so links made earlier remain valid.
    ChainModule Link(const std::string& name) {
        Module* module = &modules[name];
        module->name = name;
        module->started = &started;
        return ChainModule([module] { return module; });
    }

    std::map<std::string, Module> modules;
    std::vector<std::string> started;
};

TEST(Boot, TheChainWaitsForEachLinkWhateverItsResult) {
    FrameworkWorld world;
    UpperModules upper;
    // Empties the list before the module reports, so that afterwards it holds just the starts
    // which this report set off. Every report is a failure, because the chain must go on whatever
    // the result.
    const auto report = [&](const char* name) {
        upper.started.clear();
        upper.modules.at(name).SetState(FailedToInitialize);
        world.Run(1);
    };
    // A minute without a report does not get the chain past its first link: links are waited for
    // without a time limit.
    EXPECT_FALSE(world.Boot(60));
    EXPECT_THAT(upper.started, ElementsAre("localization", "Gatewick"));

    int finished = 0;
    float progress = 0;
    GameInitializeManager& boot = *GameInitializeManager::Instance();
    boot.InitializationFinished.Subscribe([&] { ++finished; });
    boot.InitializationProgressChanged.Subscribe([&](float value) { progress = value; });
    // Gatewick's report releases five modules at once. Of these, Ossoway alone is what Lumora
    // waits for, as its report shows next.
    report("Gatewick");
    EXPECT_THAT(upper.started, ElementsAre("PrivacyPolicy", "Cofferly", "Verdane", "Nudgeon", "Ossoway"));
    report("Ossoway");
    EXPECT_THAT(upper.started, ElementsAre("Lumora"));
    // At this point 5.9 of 11 steps are done, about 0.536.
    EXPECT_FLOAT_EQ(progress, 5.9F / 11);
    EXPECT_FALSE(world.HasBooted());

    // With Lumora's report the game counts as booted, though four modules are still pending.
    // InitializationFinished is held back until the last of them has reported too.
    report("Lumora");
    EXPECT_TRUE(world.HasBooted());
    EXPECT_EQ(finished, 0);
    for (const char* name : {"Nudgeon", "Verdane", "Cofferly", "PrivacyPolicy"}) report(name);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(progress, 1);
    // Finishing is not the same as being ready: every link has reported, but with a failure.
    EXPECT_FALSE(boot.IsReady());
}

TEST(Boot, RefusesToStartWithoutTheModulesOfTheFloorsAbove) {
    // The hook disconnects the floors above while the world is set up, before anything can use
    // them.
    FrameworkWorld world([](Registry&) { UpperFloors::Instance().Disconnect(); });
    EXPECT_FALSE(world.Boot(2));
    // So does every other use of the floors above, such as the bridges' at the launch.
    const std::vector<std::string> exceptions = world.TakeLines(LogKind::Exception);
    EXPECT_THAT(exceptions, testing::Contains(testing::HasSubstr("the modules of the floors above are not connected")));
    // The check above needs one matching exception; this one makes sure that no exception of
    // another kind came with it.
    EXPECT_THAT(exceptions, testing::Each(testing::HasSubstr("not connected")));
    EXPECT_FALSE(PlayerDataManager::Instance().IsReady());
}

TEST(Boot, GoesThroughOfflineAndCatchesUpWhenReconnected) {
    FrameworkWorld world;
    world.SetOnline(false);
    // Half a second is enough offline, so modules that need the network give up at once and do not
    // run into the ten-second limit.
    ASSERT_TRUE(world.Boot(0.5));
    EXPECT_FALSE(Driftel::Instance().Ready());
    EXPECT_EQ(world.Count(LogKind::Error, "App is offline, will initialize again after being online."), 4);

    // Drops the four offline errors, so the last check sees just what happens after reconnecting.
    world.TakeLines(LogKind::Error);
    world.SetOnline(true);
    // No new launch takes place here; coming online has to start the waiting modules again by
    // itself.
    ASSERT_TRUE(world.RunUntil([] { return Driftel::Instance().Ready(); }, 3));
    for (const Driftel::Provider& provider : Driftel::Services())
        EXPECT_TRUE(provider.service.Ready()) << provider.name;
    EXPECT_THAT(world.Lines(LogKind::Error), IsEmpty());
}

TEST(Boot, AProviderThatNeverAnswersCostsTenSeconds) {
    for (const auto& [silence, provider] : {
             std::pair{R"({"firebase": {"silent": ["*"]}})", "FIREBASEREMOTECONFIGSERVICE"},
             std::pair{R"({"firebaseRemoteConfig": {"silent": ["Fetch"]}})", "FIREBASEREMOTECONFIGSERVICE"},
             std::pair{R"({"admost": {"silent": ["*"]}})", "ADMOSTREMOTECONFIGSERVICE"},
         }) {
        FrameworkWorld world;
        world.OverrideSdk(silence);
        // Not booted after 10.2 seconds but booted within the next 0.3, which brackets the
        // ten-second limit plus the rest of the start.
        EXPECT_FALSE(world.Boot(10.2)) << silence;
        EXPECT_TRUE(world.RunUntil(&FrameworkWorld::HasBooted, 0.3)) << silence;
        // A silent Firebase and a silent fetch alone end in the same single timeout, logged under
        // the provider that was waited for.
        EXPECT_THAT(Messages(world, LogKind::Error, provider), ElementsAre("Timeout")) << silence;
        // A provider that timed out does not keep Driftel from becoming ready.
        EXPECT_TRUE(Driftel::Instance().Ready());
    }
}

TEST(Boot, ADamagedPlayerDataStoreStartsAfreshAndWorks) {
    FrameworkWorld world;
    // Two hundred letters are no valid store, so loading must fail as corrupted.
    Files().Write(world.DataFolder() / "playerData.vaultra", std::string(200, 'x'));
    ASSERT_TRUE(world.Boot());
    // The manager reports a failure, yet the boot succeeds and the data works with defaults: level
    // 1 can be read and set to 4.
    EXPECT_EQ(PlayerDataManager::Instance().State(), FailedToInitialize);
    EXPECT_THAT(Messages(world, LogKind::Error, "PLAYERDATAMANAGER"),
                ElementsAre("Error loading vaultra: CorruptedFile"));
    EXPECT_EQ(PlayerData::Level(), 1U);
    PlayerData::SetLevel(4);

    world.Restart();
    // Read after the restart but before the boot, when no store is loaded yet, so the default
    // comes back with an error in the log. The saved 4 appears once the boot has loaded it.
    EXPECT_EQ(PlayerData::Level(), 1U);
    EXPECT_EQ(world.Count(LogKind::Error, "Vaultra is null, returning defaultValue for Level"), 1);
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(PlayerDataManager::Instance().State(), Initialized);
    EXPECT_EQ(PlayerData::Level(), 4U);
    EXPECT_FALSE(PlayerData::FirstSession()) << "the quit of the launch that found the store damaged";
    // The damaged file is set aside under a numbered name with its bytes unchanged.
    EXPECT_EQ(Files().Read(world.DataFolder() / "playerData.vaultra.damaged-1", Testing::kAnyFileSize),
              std::string(200, 'x'));
}

TEST(Boot, APlayerDataKeyOfTheWrongKindStartsAfresh) {
    FrameworkWorld world;
    ASSERT_TRUE(world.Boot());
    // Saves text under a key that is read as a number, so the next launch meets a valid store with
    // one value of the wrong kind.
    PlayerDataManager::Set("Level", std::string("twelve"));
    PlayerDataManager::Save();

    world.Restart();
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(PlayerDataManager::Instance().State(), Initialized);
    EXPECT_EQ(PlayerData::Level(), 1U);
    // The second read must return the default again without a second warning.
    EXPECT_EQ(PlayerData::Level(), 1U);
    EXPECT_EQ(world.Count(LogKind::Warning, "\"Level\" of the store playerData is of the wrong kind"), 1);
    // Setting the level makes the key usable again, and the next launch reads 2.
    PlayerData::SetLevel(2);

    world.Restart();
    ASSERT_TRUE(world.Boot());
    EXPECT_EQ(PlayerData::Level(), 2U);
    EXPECT_TRUE(Files().Exists(world.DataFolder() / "playerData.vaultra.damaged-1"));
}

TEST(Boot, NoticesAnUpdateByComparingVersionNumbers) {
    // Defined while the world is set up, so the player data goes to the preferences from the first
    // boot on.
    FrameworkWorld world([](Registry&) { World::Define("Config/GameConfig", R"({"DataType": "Preferences"})"); });
    for (const auto& [version, updated] :
         {std::pair{"1.2", false}, {"1.10", true}, {"1.10", false}, {"beta", false}, {"1.11", true}, {"1.9", false}}) {
        // Each round compares with what earlier launches stored. 1.2 has nothing to compare with;
        // 1.10 is newer, as 10 is greater than 2 although it sorts earlier as text; its repeat is
        // no update; beta is no version number; 1.11 is newer again, and 1.9 is older.
        Slot<AppInfo>().version = version;
        ASSERT_TRUE(world.Boot());
        EXPECT_EQ(GameInitializeManager::Instance()->GameUpdated(), updated) << version;
        world.Restart();
    }
    EXPECT_TRUE(Slot<Preferences>().HasKey("com.quorvanegames.grimvale_playerData"));
}

TEST(Boot, OnlyAListedDeviceGetsTheDebugPanel) {
    // The id must match an entry exactly, including case. A remote list can name further devices,
    // an empty id does not match even an empty entry, and the remote switch turns the panel off
    // for a listed device.
    for (const auto& [sdk, available] : {
             std::pair{R"({"adjust": {"adId": "test-device"}})", true},
             {R"({"adjust": {"adId": "TEST-DEVICE"}})", false},
             {R"({"adjust": {"adId": "mine"}, "remote": {"gameTestDeviceIds": ["mine"]}})", true},
             {R"({"adjust": {"adId": ""}, "remote": {"gameTestDeviceIds": [""]}})", false},
             {R"({"adjust": {"adId": "test-device"}, "remote": {"openDebugMenuOnTestDevices": false}})", false},
         }) {
        FrameworkWorld world;
        world.OverrideSdk(sdk);
        ASSERT_TRUE(world.Boot());
        world.Run(1);
        EXPECT_EQ(Fenwark::DebugPanel::Instance().IsInitialized(), available) << sdk;
        // No other button is in the scene after a plain boot, so finding one means that the
        // panel's is shown.
        EXPECT_EQ(static_cast<bool>(Slot<Scenes>().FindFirst<Button>()), available) << sdk;
    }
}

}  // namespace
