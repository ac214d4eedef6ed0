/*
 * Checks the data that levels are made of and the managers that read settings: the level check,
 * the order of levels, the configs with remote variants, and sound and vibration. The first three
 * define small assets as JSON in a world of their own and ask the loaded object for its answer.
 * The `Senses` tests share a fixture with the shipped sound manager and count playing sources and
 * haptic pulses.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/AudioSource.h"
#include "game/level/configs/EachLevelEnemyHealthMultiplierConfig.h"
#include "game/level/configs/RemoteSaturationConfig.h"
#include "game/level/loading/LevelCheck.h"
#include "game/level/loading/LevelManager.h"
#include "game/level/loading/LevelOrderData.h"
#include "game/level/loading/LevelReferenceSO.h"
#include "game/shared/audio/SimpleAudioEvent.h"
#include "game/shared/audio/SoundManager.h"
#include "game/shared/audio/VibrationManager.h"
#include "game/shared/settings/SettingsManager.h"
#include "tests/game/level/Fight.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::LoadAsset;
using testing::ElementsAre;
using testing::HasSubstr;

Engine::Problems ProblemsOf(const std::string& level) {
    World world(&RegisterWithStandIns);
    const auto manager = world.Spawn(level)->GetComponent<LevelManager>();
    // A level whose stage lists cannot be played is refused as soon as it is made.
    if (!manager) return world.TakeLines(Engine::LogKind::Exception);
    // The reader writes into this list, so it stays empty for a level in which the check finds
    // nothing wrong.
    Engine::Problems problems;
    CheckLevel(*manager, Engine::Reader("level", problems));
    return problems;
}

TEST(LevelCheck, PassesASoundLevelAndNamesWhatWouldMakeOneUnwinnable) {
    // A wall across the whole width at z = 6, between the player at the origin and a spawn point
    // at z = 9. It ends with a comma so that a spawn point can follow.
    const std::string wall = R"({"position": [0, 1, 6], "components": {"BoxCollider": {"size": [100, 4, 1]}}},)";
    const std::string patroller = SpawnJson("[0, 0, 16]", R"("_spawnPointType": "Boss", "_bossType": "SlenderMan")");
    // The first track is never walked to; the last is where the hunt begins.
    const auto tracks = [&](std::string_view between) {
        return LevelJson(patroller + fmt::format(R"(, {{"tag": "Track", "position": [0, 0, 20]}},
                                                    {{"tag": "Track", "position": {}}},
                                                    {{"tag": "Track", "position": [4, 0, 12]}})",
                                                 between));
    };
    EXPECT_THAT(ProblemsOf(tracks("[-4, 0, 14]")), testing::IsEmpty());
    // Two stages, the second at z = 14, with one zombie there that walks or runs as `runs` says.
    const auto walk = [](std::string_view spawnAt, std::string_view runs) {
        return LevelJson({{"[0, 0, 0]", "[0, 1, 10]"}, {"[0, 0, 14]", "[0, 1, 24]"}},
                         SpawnJson(spawnAt, fmt::format(R"("stage": 1, "zombieCount": [{}])", runs)));
    };
    EXPECT_THAT(ProblemsOf(walk("[3, 0, 26]", "false")), testing::IsEmpty());

    // Each level has a single flaw, and the check must report it once and nothing else. The
    // sideways cases lie far off the line of sight: [9, 0, 1] is about 84 degrees from straight
    // ahead, and [-16, 0, 2] about 83 to the other side. The last has a stage without a point to
    // look at, so it is refused when it is made and comes back as an exception.
    const std::vector<std::pair<std::string, std::string>> faults{
        {LevelJson(SpawnJson("[0, 3, 9]")), "not on the navigation mesh"},
        {LevelJson(wall + SpawnJson("[0, 0, 9]")), "no path"},
        {LevelJson(SpawnJson("[0, 0, 9]", R"("stage": 1)")), "which the level lacks"},
        {LevelJson(SpawnJson("[9, 0, 1]")), "cannot aim"},
        {walk("[4, 0, 19]", "true"), "cannot aim"},
        {LevelJson(patroller), "Track"},
        {tracks("[4, 3, 12]"), "not on the navigation mesh"},
        {tracks("[-16, 0, 2]"), "cannot aim"},
        {R"({"template": "standins/Ground", "set": {"LevelManager": {"levelStages": ["Ground"], "lookAtPoint": []}}})",
         "one point for each stage"},
    };
    for (const auto& [level, words] : faults) EXPECT_THAT(ProblemsOf(level), ElementsAre(HasSubstr(words))) << level;
}

TEST(LevelOrder, PastItsEndALevelIsDrawnAndALongOrderSkipsItsOpening) {
    // Up to ten levels, any of them may be drawn. With eleven the first two are left out, which
    // leaves nine.
    for (const auto& [count, first] : {std::pair{10, 0}, std::pair{11, 2}}) {
        World world(&RegisterWithStandIns);
        std::string entries = R"({"_level": "standins/Level"})";
        for (int level = 1; level < count; ++level) entries += R"(, {"_level": "standins/Level"})";
        World::Define("Order", R"({"type": "LevelOrderData", "_levelOrderConfig": "Config/LevelOrderConfig",
                                   "_developmentLevelChannels": [)" +
                                   entries + "]}");
        const auto order = LoadAsset<LevelOrderData>("Order");
        const auto& levels = order->DevelopmentLevelChannels();
        // The last index within the order still gives its own level, and the drawing starts one
        // further.
        EXPECT_EQ(order->GetLevelScene(count - 1), levels.back());

        std::set<std::ptrdiff_t> drawn;
        // With even draws from ten levels, the chance that 300 of them miss one is about two in
        // ten million million, so this does not fail by bad luck.
        for (int draw = 0; draw < 300; ++draw) {
            drawn.insert(std::find(levels.begin(), levels.end(), order->GetLevelScene(count)) - levels.begin());
        }
        EXPECT_EQ(*drawn.begin(), first);
        // Together with the smallest index this proves that each level from `first` to the end has
        // been drawn.
        EXPECT_EQ(std::ssize(drawn), count - first);
    }
}

TEST(LevelConfigs, OnlyAnExactKeyChoosesItsVariant) {
    World world(&RegisterWithStandIns);
    // The two configs fall back to different sides. The health takes B only for exactly "B" and A
    // otherwise, while the saturation takes A only for exactly "A" and B otherwise, so "b" gives 1
    // and 2.
    for (const auto& [key, health, saturation] :
         {std::tuple{"A", 1, 1}, std::tuple{"B", 2, 2}, std::tuple{"b", 1, 2}}) {
        World::Define(fmt::format("Health{}", key), fmt::format(R"({{
            "type": "EachLevelEnemyHealthMultiplierConfig", "eachLevelEnemyHealthMultiplierConfig_Key": "{}",
            "enemiesHealths_A": [{{"normalHealthMultiplier": 1}}], "enemiesHealths_B": [{{"normalHealthMultiplier": 2}}],
            "defaultlevelEnemiesHealth": {{"normalHealthMultiplier": 3}}}})",
                                                                key));
        World::Define(fmt::format("Colour{}", key), fmt::format(R"({{"type": "RemoteSaturationConfig",
            "saturation_IndexKey": "{}", "saturationSettings_A": 1, "saturationSettings_B": 2}})",
                                                                key));
        const auto healths = LoadAsset<EachLevelEnemyHealthMultiplierConfig>(fmt::format("Health{}", key));
        EXPECT_EQ(healths->GetMultiplier(0).normalHealthMultiplier, health);
        // The lists have one entry, so level 1 is past their end and gets the default.
        EXPECT_EQ(healths->GetMultiplier(1).normalHealthMultiplier, 3);
        EXPECT_EQ(LoadAsset<RemoteSaturationConfig>(fmt::format("Colour{}", key))->GetSaturation(), saturation);
    }
}

class Senses : public testing::Test {
protected:
    using Event = Tarnholt::AudioVibrationSystem::Audio::SimpleAudioEvent;

    static int Playing(const Engine::SceneObject& object) {
        const auto sources = object.GetComponents<Engine::AudioSource>();
        // An object can have several sources, one for each sound that overlaps another, so playing
        // ones are counted and not just looked for.
        return static_cast<int>(std::ranges::count_if(sources, [](const auto& source) { return source->IsPlaying(); }));
    }

    // The world comes first, since the members below spawn and load in it as they are initialised.
    World world{&RegisterWithStandIns};
    Engine::Ref<SoundManager> sound = world.Spawn(R"({"template": "managers/Senses"})")->GetComponent<SoundManager>();
    Engine::Ref<Engine::SceneObject> object = world.Spawn("{}");
    Engine::Ref<Event> step = LoadAsset<Event>("audio/Fight#ZombieStep");
    Engine::Ref<Event> loop = LoadAsset<Event>("audio/Fight#Moan");
};

TEST_F(Senses, StoppingEndsOnlyTheLastSoundOfThatEvent) {
    sound->PlayAudioEvent(object, step);
    world.Run(3);
    sound->PlayAudioEvent(object, loop);
    sound->PlayAudioEvent(object, loop);
    // The step has long run out by now, and its source may have been taken over by a moan.
    // Stopping the step must therefore silence neither of the two moans.
    sound->StopAudioEvent(object, step);
    EXPECT_EQ(Playing(*object), 2);
    sound->StopAudioEvent(object, loop);
    // Only the last moan is remembered, so a second stop finds nothing to end and the first moan
    // plays on.
    sound->StopAudioEvent(object, loop);
    world.Run(10);
    EXPECT_EQ(Playing(*object), 1);
}

TEST_F(Senses, NeitherSourcesNorEntriesPileUp) {
    constexpr int kRounds = 100;
    for (int round = 0; round < kRounds; ++round) {
        const auto passing = world.Spawn("{}");
        sound->PlayAudioEvent(passing, step);
        sound->PlayAudioEvent(object, step);
        passing->Destroy();
        // Longer than a step lasts, so that the source on the lasting object is free again for the
        // next round.
        world.Run(3);
    }
    // Two hundred sounds were played, half of them on objects that are gone. Their entries must be
    // dropped along the way, and the lasting object must make do with a single source.
    EXPECT_LT(step->RememberedCount(), 20U);
    EXPECT_EQ(object->Components().size(), 1U);
}

TEST_F(Senses, ObeyTheSettings) {
    world.Spawn(R"({"components": {"SettingsManager": {
        "settingsData": {"soundStatus": false, "vibrationStatus": false},
        "_onSoundUpdated": {}, "_onVibrationUpdated": {}, "_onMusicUpdated": {}, "_onSensitivityUpdated": {},
        "_onSave": {}, "_onSensitivityRequest": {}}}})");
    const auto& haptics = Engine::Slot<Engine::Haptics>();
    sound->PlayAudioEvent(object, step);
    Vibrate(Engine::HapticPreset::Success);
    // Both ways to vibrate have to ask the settings, the free function and the manager.
    VibrationManager::Instance()->TriggerVibration(1, 1, 1);
    EXPECT_EQ(Playing(*object), 0);
    EXPECT_EQ(haptics.Count(), 0);

    // An event that is not marked as a sound is not silenced by the sound setting, so the moan
    // plays although sounds are off.
    loop->isSound = false;
    sound->PlayAudioEvent(object, loop);
    // Switches the vibration setting over, from off to on, so the same call as before now gives
    // the one pulse.
    SettingsManager::Instance()->TriggerVibration();
    Vibrate(Engine::HapticPreset::Success);
    EXPECT_EQ(Playing(*object), 1);
    EXPECT_EQ(haptics.Count(), 1);
}

}  // namespace
}  // namespace Testing
