/*
 * Drives LevelUtility through a test world: loading and unloading levels made from a template or a
 * scene, sending level events, timing a level and logging. LevelUtility holds one current level,
 * so a level must be unloaded before the next load. The loading tests pass in callbacks from Tell,
 * which add words to a shared Story, and then compare the order in which the steps ran.
 */
#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "framework/UpperFloors.h"
#include "framework/levels/LevelBaseSO.h"
#include "framework/levels/LevelUtility.h"
#include "framework/player/PlayerDataManager.h"
#include "tests/framework/Probes.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace QuorvaneGames::GameUtilities;
using testing::ElementsAre;

// A type of its own, so that its Slot is not shared with any other list of strings.
struct Story : std::vector<std::string> {};

Action Tell(const char* event) {
    return [event] { Slot<Story>().emplace_back(event); };
}

struct TellingLevel : LevelBehaviourBase {
    void Initialize() override { Tell("Initialize")(); }
    void Dispose() override { Tell("Dispose")(); }
};

TEST(LevelUtility, HoldsOneTemplateLevelAtATime) {
    FrameworkWorld world([](Registry& registry) { registry.Add<TellingLevel>("TellingLevel"); });
    World::Define("Template", R"({"components": {"TellingLevel": {}}})");
    World::Define("Level", R"({"type": "TemplateLevelBaseSO", "Level": {"_levelTemplate": "Template"}})");
    world.Launch();
    LevelBase& level = LoadAsset<TemplateLevelBaseSO>("Level")->Level;
    LevelUtility::LoadLevel(level, Tell("loaded"), Tell("loading"));
    // Refused while the first level is held: an error is logged and this callback does not run.
    LevelUtility::LoadLevel(level, Tell("loaded twice"));
    LevelUtility::UnloadCurrentLevel(Tell("unloaded"), Tell("unloading"));
    world.Step();
    LevelUtility::UnloadCurrentLevel(Tell("unloaded twice"));

    // The caller hears that the level is loaded before the level's own Initialize runs, whereas
    // Dispose runs before the caller hears that it is unloaded.
    EXPECT_THAT(Slot<Story>(), ElementsAre("loading", "loaded", "Initialize", "unloading", "Dispose", "unloaded"));
    EXPECT_THAT(Messages(world, LogKind::Error, "LEVELUTILITY"),
                ElementsAre("Current Level is not unloaded!", "CurrentLevel is already null"));
}

TEST(LevelUtility, AddsAndRemovesASceneLevel) {
    FrameworkWorld world;
    World::Define("Level", R"({"type": "SceneLevelBaseSO", "Level": {"_sceneIndex": 1, "_setAsActiveScene": true}})");
    world.Launch();
    std::vector<float> progress;
    SceneLevelBase::LevelLoadingProgress().Subscribe([&](float value) { progress.push_back(value); });
    LevelUtility::LoadLevel(LoadAsset<SceneLevelBaseSO>("Level")->Level, Tell("loaded"));
    world.Run(1);
    // The listener gets no 1: the last progress reported is 0.9.
    EXPECT_THAT(progress, ElementsAre(0, 0.9F));
    EXPECT_EQ(Slot<Scenes>().Active().BuildIndex(), 1);
    // The level's scene is added to the one already there, and _setAsActiveScene makes it the
    // active one.
    EXPECT_EQ(Slot<Scenes>().Loaded().size(), 2U);

    LevelUtility::UnloadCurrentLevel(Tell("unloaded"));
    world.Run(1);
    EXPECT_EQ(Slot<Scenes>().Loaded().size(), 1U);
    EXPECT_THAT(Slot<Story>(), ElementsAre("loaded", "unloaded"));
}

TEST(LevelUtility, SendsEachEventToBothBackEndsAndClearsItsParameters) {
    FrameworkWorld world;
    PlayerDataManager::Instance().Initialize();
    std::vector<std::string> sent;
    QuorvaneGames::UpperFloors::Instance().Connected().levelAnalytics = {
        [&](std::uint64_t level, std::string_view type) { sent.push_back(Format("adjust {0} {1}", level, type)); },
        [&](const std::string& name, const ValueMap& extra) {
            sent.push_back(Format("start {0} {1}", name, extra.size()));
        },
        [&](const std::string& name, bool won, const ValueMap& extra) {
            sent.push_back(Format("end {0} {1} {2}", name, won, extra.size()));
        },
        [&](std::int64_t level, const ValueMap& extra) { sent.push_back(Format("up {0} {1}", level, extra.size())); },
    };
    LevelUtility::Instance().LevelUpExtraParameters = {{"a", 1}};
    LevelUtility::Instance().LevelFailExtraParameters = {{"a", 1}};
    // Raises the level without sending anything, yet uses up the extra parameters, so the next
    // call reports "up 3" with 0 of them. Those for a failed level are kept apart: they last
    // through the start and complete events until SendLevelFailEvents sends its 1 and clears them.
    LevelUtility::LevelUp(false);
    LevelUtility::LevelUp();
    LevelUtility::SendLevelStartEvents(3);
    LevelUtility::SendLevelCompleteEvents(3);
    LevelUtility::SendLevelFailEvents(3);

    EXPECT_THAT(sent, ElementsAre("adjust 3 up", "up 3 0", "adjust 3 start", "start level3 0", "adjust 3 complete",
                                  "end level3 True 0", "adjust 3 fail", "end level3 False 1"));
    EXPECT_TRUE(LevelUtility::Instance().LevelFailExtraParameters.empty());
}

TEST(LevelUtility, TheTimerLeavesOutThePausesWithinItsRun) {
    FrameworkWorld world;
    world.Launch();
    const auto spend = [&](double seconds, bool focused) {
        Slot<Application>().SetFocused(focused);
        world.Run(seconds);
    };
    EXPECT_EQ(LevelUtility::StopLevelTimer(), 0);
    LevelUtility::StartLevelTimer();
    spend(3, false);
    spend(1, true);

    // Started again without a stop.
    LevelUtility::StartLevelTimer();
    // The second start drops the first run together with its 3 s pause. From here 1 + 2 + 1 = 4 s
    // pass, less the 2 s without focus, which leaves 2. Taking off the old pause as well would
    // give -1.
    spend(1, true);
    spend(2, false);
    spend(1, true);
    EXPECT_DOUBLE_EQ(LevelUtility::StopLevelTimer(), 2);
    EXPECT_EQ(LevelUtility::StopLevelTimer(), 0);
}

TEST(LevelUtility, ItsLoggerAndPlayerDatasTakeTheGameFlagsOfTheirFirstLine) {
    FrameworkWorld world;
    world.OverrideSdk(R"({"remote": {"gameLogFlags": 15}})");
    // Both are made before the remote value comes, and log nothing until it has.
    LevelUtility::Instance();
    PlayerDataManager::Instance();
    ASSERT_TRUE(world.Boot());
    // This first line settles the logger's flags. By now they are the remote 15, which has the
    // bits of all four levels, so the Info line is written.
    LevelUtility::StartLevelTimer();
    EXPECT_EQ(world.Count(LogKind::Info, "Timer has started at"), 1);

    world.Restart();
    PlayerDataManager::Instance();
    const Ref<GameConfig> config = QuorvaneGames::Fenwark::QGUtility::LoadConfig<GameConfig>();
    for (const Field& field : DescriptionOf<GameConfig>().fields) {
        // Has to happen before PlayerDataManager tries its first line, in Has below, because later
        // changes would not reach its logger.
        if (field.name == "_logFlags") field.Set(&*config, Value(std::int32_t{0}));
    }
    // Catches a renamed field, which the loop above would pass over in silence.
    ASSERT_EQ(config->LogFlags(), QuorvaneGames::Utilities::LogFlags::None);
    EXPECT_FALSE(PlayerDataManager::Has("Level"));
    EXPECT_EQ(world.Count(LogKind::Error, "Vaultra is null"), 0);
}

}  // namespace
