/*
 * Boots the application inside a simulated World and checks the order of the load steps, the order
 * in which the modules report, and a level played by touch. Each test creates its World before it
 * touches a Slot or an Instance, then starts the boot by loading a scene or calling Launch. From
 * there time passes only while the world is run, so listeners, steps and wrapped seams are put in
 * place before the first wait. What they record goes into plain containers that the assertions
 * read afterwards.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ads/Lumora.h"
#include "app/Registration.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/UpperFloors.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "framework/levels/LevelUtility.h"
#include "framework/player/PlayerDataManager.h"
#include "framework/remote/Driftel.h"
#include "game/level/boot/InitialLoadCommandExecuter.h"
#include "services/analytics/Ossoway.h"
#include "services/inventory/Cofferly.h"
#include "services/notifications/Nudgeon.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/rating/Verdane.h"
#include "services/update/Gatewick.h"
#include "tests/app/Fighter.h"
#include "tests/app/Programs.h"
#include "tests/framework/FrameworkWorld.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tarnholt::Commands::InitialLoadCommands;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Step : Component, ILoadCommand {
    void Execute() override {
        // Recorded before completion is reported, because that call may start the next step before
        // it returns, and the numbers would then come out in the wrong order.
        ran->push_back(order);
        runner->OnCommandComplete(*this);
    }
    int Order() const override { return order; }
    float Percentage() const override { return 1; }

    int order = 0;
    // Belongs to the test body and is not checked for null, so it has to be set before the step
    // can run.
    std::vector<int>* ran = nullptr;
    Ref<InitialLoadCommandExecuter> runner;
};

TEST(BootSteps, RunOnceEachWithTheHighestOrderFirst) {
    World world(&App::RegisterAboveEngine);
    EXPECT_EQ(InitialLoadCommandExecuter().PercentComplete(), 0.5F) << "no step is a step that is done";

    Slot<Scenes>().Load(Scenes::AtBuildIndex(1));
    const auto runner = Slot<Scenes>().FindFirst<InitialLoadCommandExecuter>();
    std::vector<int> ran;
    // Neither this order, its reverse (3, 9, -1) nor an ascending sort (-1, 3, 9) gives the
    // expected 9, 3, -1.
    for (const int order : {-1, 9, 3}) {
        const auto step = runner->Owner().AddComponent<Step>();
        step->order = order;
        step->ran = &ran;
        step->runner = runner;
        runner->RegisterCommand(step);
        // The second registration is deliberate: if duplicates were kept, the list would hold six
        // numbers, not three.
        runner->RegisterCommand(step);
    }
    ASSERT_TRUE(world.RunUntil([] { return Slot<Scenes>().Active().Name().ends_with("Gameplay"); }));
    EXPECT_THAT(ran, ElementsAre(9, 3, -1));
}

TEST(Application, EveryModuleOfTheBootChainReportsInItsTurn) {
    using namespace QuorvaneGames;
    World world(&App::RegisterAboveEngine);
    // Nobody taps the consent prompt in this test, so consent has to be there before the launch.
    FrameworkWorld::GiveConsent();
    Slot<Engine::Application>().Launch();
    std::vector<std::string> reported;
    const auto listen = [&reported](Fenwark::IAsyncInitialize& module, std::string name) {
        // The name is copied into the callback, which can outlive this call. The result is
        // ignored, so a module that reports a failure counts as reported too.
        module.WhenReady([&reported, name](Fenwark::InitializationResult) { reported.push_back(name); });
    };
    listen(GameUtilities::PlayerDataManager::Instance(), "player data");
    listen(DataUsageConsent::DataUsageConsentManager::Instance(), "consent");
    listen(DriftelModule::Driftel::Instance(), "remote settings");
    listen(GatewickModule::Gatewick::Instance(), "forced update");
    listen(PrivacyPolicyPopup::PrivacyPolicy::Instance(), "privacy policy");
    listen(CofferlyModule::Cofferly::Instance(), "inventory");
    listen(VerdaneModule::Verdane::Instance(), "rating");
    listen(NudgeonModule::Nudgeon::Instance(), "notifications");
    listen(OssowayModule::Ossoway::Instance(), "analytics");
    listen(LumoraModule::Lumora::Instance(), "advertising");
    ASSERT_TRUE(world.RunUntil([&reported] { return reported.size() == 10; }, 30)) << testing::PrintToString(reported);

    // The first four in turn, then the five that the forced update starts, with advertising after analytics.
    const auto fifth = reported.begin() + 4;
    // The assertion above guarantees ten entries, so the iterator to the fifth is valid.
    EXPECT_THAT(std::vector(reported.begin(), fifth),
                ElementsAre("player data", "consent", "remote settings", "forced update"));
    EXPECT_THAT(std::vector(fifth, reported.end()), UnorderedElementsAre("privacy policy", "inventory", "rating",
                                                                         "notifications", "analytics", "advertising"));
    // A missing "advertising" would be found at end() and pass here; the matcher above rules that
    // out.
    EXPECT_LT(std::ranges::find(reported, "analytics"), std::ranges::find(reported, "advertising"));
    EXPECT_THAT(world.Lines(LogKind::Error), IsEmpty());
}

/// Counts the calls through each seam to the floors above, passing them on to what the application connected.
struct SeamCalls {
    SeamCalls() {
        QuorvaneGames::Seams& seams = QuorvaneGames::UpperFloors::Instance().Connected();
        Watch(seams.whenAttributionStarted, "whenAttributionStarted");
        Watch(seams.startLocalization, "startLocalization");
        Watch(seams.levelAnalytics.sendLevelEvent, "sendLevelEvent");
        Watch(seams.levelAnalytics.sendLevelStart, "sendLevelStart");
        Watch(seams.levelAnalytics.sendLevelEnd, "sendLevelEnd");
        Watch(seams.levelAnalytics.sendLevelUp, "sendLevelUp");
    }

    template <class Seam>
    void Watch(Seam& seam, std::string name) {
        names.push_back(name);
        // The capture copies the connected function before the assignment replaces it, so the
        // wrapper forwards to the old one and not to itself. It also holds this object's address,
        // so the object must stay in place while the seams can be called.
        seam = [this, name, connected = seam](auto&&... arguments) {
            called.insert(name);
            connected(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    std::vector<std::string> names;
    std::set<std::string> called;
};

TEST(Application, BootsIntoALevelThatIsWonByTouchThroughEverySeamToTheFloorsAbove) {
    World world(&App::RegisterAboveEngine);
    // Wraps what is connected at this moment, so it comes after the World and before the launch,
    // whose calls would otherwise be missed.
    SeamCalls seams;
    Slot<Engine::Application>().Launch();
    Fighter fighter(world);
    ASSERT_TRUE(fighter.TapWhenOffered("OkButton"));
    EXPECT_TRUE(fighter.FightToTheEnd());
    EXPECT_THAT(world.Lines(LogKind::Error), IsEmpty());
    EXPECT_THAT(seams.called, testing::IsSupersetOf({"startLocalization", "whenAttributionStarted"}));

    // The game sends its level events itself; the framework's level utilities reach Firebase through the seams.
    using QuorvaneGames::GameUtilities::LevelUtility;
    LevelUtility::SendLevelStartEvents(7);
    LevelUtility::SendLevelCompleteEvents(7);
    LevelUtility::LevelUp();
    world.Run(1);
    // By now the set must equal the whole list of watched names, so a seam that is watched but
    // never reached fails the test.
    EXPECT_THAT(seams.called, testing::UnorderedElementsAreArray(seams.names));
    const std::string journal = Contents(world.DataFolder() / "sdk-journal.jsonl");
    // Each name is matched with its closing quote and the start of its parameters, as in
    // "name":"level_end","parameters":{, so a longer event name cannot pass for it.
    for (const std::string event : {"level_start", "level_end", "level_up"}) {
        EXPECT_THAT(journal, testing::HasSubstr(R"("name":")" + event + R"(","parameters":{)")) << event;
    }
    EXPECT_THAT(journal, testing::HasSubstr(R"("level_name":"level7")"));
}

}  // namespace
}  // namespace Testing
