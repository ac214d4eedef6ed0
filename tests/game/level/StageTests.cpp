/*
 * Plays whole levels built from JSON and checks how they start, pass from stage to stage and end.
 * Each test makes a Fight, gives the tap that starts play where it needs one, lets time pass by
 * frames (Step), by seconds (Run) or up to a condition (RunUntil), and then reads the state of the
 * game, the player and the level manager. A kill or a tap is followed by at least one frame before
 * its effect is checked.
 */
#include <gmock/gmock.h>

#include "engine/core/Allocations.h"
#include "game/level/loading/LevelManager.h"
#include "game/level/run/GameFlowStatusManager.h"
#include "tests/game/level/Fight.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Vec3;

/// The second stage is at (x, 0, 6) and faces yaw 0.
std::string TwoStages(int x = 3) {
    // Each look point lies straight ahead in z of its stage point, which is what makes the yaw 0.
    // The second spawn point belongs to stage 1 and lists two zombies; with x = 3 it stands at (1,
    // 0, 22).
    return LevelJson({{"[0, 0, 0]", "[0, 1.2, 10]"}, {fmt::format("[{}, 0, 6]", x), fmt::format("[{}, 1.2, 16]", x)}},
                     SpawnJson("[2, 0, 9]") + "," +
                         SpawnJson(fmt::format("[{}, 0, 22]", x - 2), R"("stage": 1, "zombieCount": [false, true])"));
}

TEST(Stages, ALevelIsClearedByTouchAlone) {
    Fight fight(TwoStages());
    // One count for each stage: the first spawn point makes one zombie, the second has two entries
    // in zombieCount.
    EXPECT_THAT(fight.game->killCountForNextStage, testing::ElementsAre(1, 2));
    fight.TapToPlay();
    fight.Press();
    // The bound of 1200 frames turns a level that cannot be won into a failed check instead of an
    // endless loop. With no zombie alive, as between stages, plain steps keep the time going.
    for (int frame = 0; frame < 1200 && fight.wins == 0; ++frame) {
        const auto zombies = fight.LiveZombies();
        zombies.empty() ? fight.Step() : fight.AimAt(fight.ChestOf(*zombies.front()));
    }
    // Three more seconds would show a win that is counted twice or a death that comes after it.
    fight.Run(3);
    EXPECT_EQ(fight.wins, 1);
    EXPECT_EQ(fight.deaths, 0);
    EXPECT_FALSE(fight.game->levelLoad);
}

TEST(Stages, ALevelWhoseStagesCannotBePlayedIsRefusedWhenItIsMade) {
    // Only the first entry names std::pair; the element type is deduced from it and the braced
    // entry after it is converted.
    for (const auto& [lists, problem] : {
             std::pair{R"("levelStages": [], "lookAtPoint": [])", "levelStages: needs at least one stage point"},
             {R"("levelStages": ["Stage"], "lookAtPoint": [])", "lookAtPoint: needs one point for each stage"},
         }) {
        // Doubled braces are literal ones for fmt, and the single pair in the middle takes the
        // lists. The child named Stage is there for the second case to refer to, so that its only
        // problem is the missing look point.
        Fight fight(fmt::format(R"({{"template": "standins/Ground", "children": [{{"name": "Stage"}}],
                                    "set": {{"LevelManager": {{{}}}}}}})",
                                lists));
        EXPECT_THAT(fight.world.TakeLines(Engine::LogKind::Exception), testing::Contains(testing::HasSubstr(problem)))
            << lists;
        // A refused level leaves no manager to be found by its tag, and a tap with two seconds of
        // play must then not count as a win.
        EXPECT_FALSE(Tags::Find<LevelManager>(Tags::kLevelManager));
        fight.TapToPlay();
        fight.Run(2);
        EXPECT_EQ(fight.wins, 0);
    }
}

TEST(Stages, ZombiesWaitForTheTapAndThenKillAPlayerWhoDoesNothing) {
    Fight fight(TwoStages());
    const Vec3 start = fight.LiveZombies().at(0)->Owner().Position();
    fight.Run(5);
    EXPECT_LT(glm::distance(fight.LiveZombies().at(0)->Owner().Position(), start), 0.01F);

    fight.TapToPlay();
    // An assertion, because the checks below mean something only once the player has died. The
    // five seconds after it leave the zombies time to strike again, which must not count a second
    // death.
    ASSERT_TRUE(fight.RunUntil([&] { return fight.deaths > 0; }));
    fight.Run(5);
    EXPECT_EQ(fight.deaths, 1);
    EXPECT_EQ(fight.Health(), 0);
}

TEST(Stages, TheNextIsCalledAndThenWalkedToAfterAPauseEachInRealTime) {
    Fight fight(TwoStages());
    fight.TapToPlay();
    fight.game->PlayerHealth()->TakeDamage(40);
    fight.KillAll();
    fight.Step();
    // With the time scale at zero, a pause counted in game time would never end, so the call of
    // the next stage below proves that it is counted in real time.
    Engine::Time::SetScale(0);
    fight.Run(0.7);
    EXPECT_EQ(fight.player->stage, 0);
    EXPECT_EQ(fight.Health(), 60);
    // The call falls between 0.7 and 0.85 seconds after the kill, and brings health from 60 back
    // to 100.
    fight.Run(0.15);
    EXPECT_EQ(fight.player->stage, 1);
    EXPECT_EQ(fight.Health(), 100);

    Engine::Time::SetScale(1);
    // The stage was called at some moment of the last 0.15 seconds. So the player still stands
    // 0.55 seconds after that call at the least, and walks 1.3 seconds after it at the most.
    fight.Run(0.55);
    EXPECT_NEAR(fight.player->Owner().Position().z, 0, 0.01F);
    fight.Run(0.6);
    EXPECT_GT(fight.player->Owner().Position().z, 0.1F);
}

TEST(Stages, TheTurnToYawZeroCompletesFromEitherSide) {
    // Yaw 0 is where an angle written as 0 to 360 wraps round. A turn that compared such angles
    // directly could end from one side and go on for ever from the other, hence a stage on the
    // left and one on the right.
    for (const int side : {-6, 6}) {
        Fight fight(TwoStages(side));
        fight.TapToPlay();
        fight.KillAll();
        ASSERT_TRUE(fight.RunUntil([&] { return fight.game->AvailableToLook(); }));
        EXPECT_TRUE(fight.RunUntil([&] { return !fight.game->AvailableToLook(); }, 2)) << side;
        fight.Run(1);
        EXPECT_NEAR(fight.Yaw(), 0, 4) << side;
    }
}

TEST(Stages, ARetryAtAnyMomentLeavesTheNewLevelUntouched) {
    // From the first kill, through the pauses, the walk and the turn, to just before the level would be won.
    for (int frames = 1;; frames += 7) {
        Fight fight(TwoStages());
        fight.TapToPlay();
        for (int frame = 0; frame < frames; ++frame) {
            fight.KillAll();
            fight.Step();
        }
        if (fight.wins > 0) break;
        // The old level is replaced with its pauses, walk or turn still pending. Two seconds
        // outlast the pause before a stage is called, so a leftover of the old level would move
        // the new one on by then.
        fight.levels->LoadLevel();
        fight.Run(2);

        SCOPED_TRACE(frames);
        EXPECT_EQ(fight.wins, 0);
        EXPECT_TRUE(fight.game->levelLoad);
        EXPECT_EQ(fight.player->stage, 0);
        EXPECT_FALSE(fight.game->isMoving || fight.game->AvailableToLook());
        EXPECT_NEAR(fight.player->Owner().Position().z, 0, 0.01F);
        // Only the zombie of stage 0 is there, though the level counts three: those of stage 1 do
        // not appear before their stage.
        EXPECT_EQ(fight.LiveZombies().size(), 1U);
        // The new level must also still work: its own kill has to bring the next stage.
        fight.KillAll();
        ASSERT_TRUE(fight.RunUntil([&] { return fight.player->stage == 1; }, 2));
    }
}

TEST(Stages, ASpawnPointMakesItsZombiesInTurnAndThenNoMore) {
    Fight fight(LevelJson(SpawnJson(
        "[0, 0, 20]", R"("zombieCount": [false, true, false], "zombieFreqValue1": 4, "zombieFreqValue2": 2)")));
    fight.Run(1.5);
    EXPECT_EQ(fight.LiveZombies().size(), 1U);
    // By now 21.5 seconds have passed, and the exact list below fails on a fourth zombie as well
    // as on a wrong order.
    fight.Run(20);
    std::vector<bool> runners;
    for (const auto& zombie : fight.LiveZombies()) runners.push_back(zombie->isRunner);
    EXPECT_THAT(runners, testing::ElementsAre(false, true, false));
}

TEST(Stages, TheStatusFollowsTheTapAndTheSettingsPanel) {
    Fight fight(TwoStages());
    // The panel reaches the level only through the channel assets named here. The button's handler
    // is given as a path: its parent, then the component, then the method.
    const auto panel = fight.world.Spawn(R"({
        "components": {"Canvas": {}, "TapToPlayManager": {
            "_tapToPlayOBJ": "Area", "_tapToPlayButton": "Area",
            "_onTapToPlayClicked": "channels/Level#TapToPlayClicked", "_onLevelIndexRequested": "channels/Level#IndexRequest",
            "_setTapToPlayStatus": "channels/Level#TapToPlayStatus", "_onTapToPlayReadyToClick": "channels/Level#TapToPlayReady",
            "_onTapToPlayPanelStatusRequest": "channels/Level#TapToPlayStatusRequest",
            "_onSettingsStatusChanged": "channels/Player#SettingsPanelStatus"}},
        "children": [{"name": "Area", "components": {"Button": {"onClick": "..:TapToPlayManager.OnTapToPlayAreaClick"}}}]})");
    const auto status = [] { return GameFlowStatusManager::Instance()->GetGameStatus(); };
    const auto& settings = Fight::Channel<Channels::BoolEventChannelSO>("Player#SettingsPanelStatus");

    fight.levels->LoadLevel();
    fight.Run(0.3);
    // Raising this channel stands for opening and closing the settings. Closing must return to the
    // status from before: ReadyToPlay here, and Playing once the tap has started the level.
    settings.Raise(true);
    EXPECT_EQ(status(), GameStatus::Pause);
    settings.Raise(false);
    EXPECT_EQ(status(), GameStatus::ReadyToPlay);

    Engine::Slot<Engine::Input>().Tap(Fight::kScreenCentre);
    fight.Step(3);
    EXPECT_FALSE(panel->Find("Area")->IsActive());
    EXPECT_TRUE(Tags::Find<LevelManager>(Tags::kLevelManager)->levelStart);
    settings.Raise(true);
    settings.Raise(false);
    EXPECT_EQ(status(), GameStatus::Playing);
}

TEST(Stages, ATypicalFrameOfAFightAllocatesNothing) {
    std::string spawnPoints = SpawnJson("[0, 0, 12]");
    for (int x = 1; x < 12; ++x) spawnPoints += "," + SpawnJson(fmt::format("[{}, 0, 16]", x - 6));
    Fight fight(LevelJson(spawnPoints));
    const auto zombie = fight.LiveZombies().at(0);
    zombie->health = 1'000'000;
    fight.TapToPlay();
    fight.Press();

    constexpr int kFrames = 150;
    int allocating = 0;
    // The 150 frames with a negative number warm up whatever is filled on first use and are not
    // counted; the 150 from zero on are.
    for (int frame = -kFrames; frame < kFrames; ++frame) {
        const std::uint64_t before = Engine::AllocationCount();
        fight.AimAt(fight.ChestOf(*zombie));
        if (frame >= 0 && Engine::AllocationCount() > before) ++allocating;
    }
    // At least ten hits must have landed, or the frames measured would not be those of a fight.
    EXPECT_LT(zombie->health, 1'000'000 - 10 * Fight::kDamage);
#ifndef __SANITIZE_ADDRESS__  // Routine frames are not pooled under AddressSanitizer.
    // Fewer than 30 of the 150 frames may allocate, which leaves room for the occasional frame
    // that has to.
    EXPECT_LT(allocating, kFrames / 5);
#endif
}

}  // namespace
}  // namespace Testing
