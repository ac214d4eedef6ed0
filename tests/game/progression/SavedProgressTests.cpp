/*
 * Checks that progress survives from one launch to the next through the save file, and what the
 * game falls back on when that file holds something it can't use. The state to restore comes about
 * in one of three ways: a test plays and relaunches, copies a sample file into the data folder
 * before launching, or lets `RelaunchWith` swap one component's state between two launches. The
 * results are read back through the game's own channels, records and texts. Buying a gun twice and
 * the wallet's limits are tested within a single launch.
 */
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/formats/Nrbf.h"
#include "engine/platform/Files.h"
#include "game/shared/settings/SettingsManager.h"
#include "tests/game/progression/ShellWorld.h"

namespace Testing {
namespace {

using Engine::Value;
using Engine::ValueMap;

class SavedProgress : public ShellTest {
protected:
    std::filesystem::path File() const { return world.DataFolder() / "Xsave"; }
    static ValueMap Decode(const std::filesystem::path& file) {
        return Engine::Nrbf::Read(Engine::Slot<Engine::Files>().Read(file, kAnyFileSize).value()).As<ValueMap>();
    }

    /// Quits, changes one component's saved state and launches again.
    void RelaunchWith(const char* entity, const char* component, Value state) {
        // Saving first gives a complete file to edit, so everything but the one component comes
        // back as it was played. The edit has to fall between the restart and the launch that
        // reads the file. The entity must already be in the file, since the result of `Find` is
        // used unchecked.
        Raise("Save#Save");
        world.Restart();
        ValueMap saved = Decode(File());
        saved.Find(entity)->As<ValueMap>().Set(component, std::move(state));
        Engine::Slot<Engine::Files>().Write(File(), Engine::Nrbf::Write(saved));
        Launch();
    }
};

TEST_F(SavedProgress, ANewPlayerGetsThePistolAndTheGrantOnceAndKeepsWhatHeEarns) {
    Launch();
    EXPECT_EQ(MainGun(), "Pistol");
    EXPECT_EQ(Cash(), 2000);
    EXPECT_EQ(Damage(), DamageAt("Pistol", -1));

    AddCash(3300);
    Announce("Bought", "Shotgun");
    // A bought gun starts at level -1, so three upgrades bring the Shotgun to 2 and one brings the
    // Pistol to 0.
    Announce("Upgraded", "Shotgun", 3);
    Announce("Upgraded", "Pistol");
    EXPECT_EQ(Damage(), DamageAt("Shotgun", 2)) << "only the main gun counts, and only once";

    Relaunch();
    EXPECT_EQ(MainGun(), "Shotgun");
    EXPECT_EQ(Damage(), DamageAt("Shotgun", 2));
    EXPECT_EQ(Record("Pistol").upgradeLevel, 0);
    // 2000 + 3300; a grant repeated at the second launch would make it 7300.
    EXPECT_EQ(Cash(), 5300);
    EXPECT_EQ(TextOf("Menu/Purse/Amount"), "5300");
    EXPECT_THAT(world.Lines(Engine::LogKind::Error), testing::IsEmpty());
}

TEST_F(SavedProgress, TheSampleFileRestoresAndIsWrittenBackByteForByte) {
    // Saved records refer to guns by guid, so the two guns of the sample need assets with matching
    // guids before the launch reads the file.
    for (const char* gun : {"Pistol", "Rifle"}) {
        World::Define(std::string("armory/") + gun, fmt::format(R"({{"type": "WeaponTypeSO", "_guid": "{}-guid"}})",
                                                                gun[0] == 'P' ? "pistol" : "rifle"));
    }
    std::filesystem::copy_file(TestData("Xsave"), File());
    Launch();

    EXPECT_EQ(LevelIndex(), 12);
    EXPECT_EQ(MainGun(), "Rifle");
    EXPECT_EQ(Damage(), DamageAt("Rifle", 5));
    EXPECT_TRUE(Record("Rifle").isMaxLevel) << "a record keeps the maximum that it was saved with";
    EXPECT_EQ(Cash(), 5300);
    EXPECT_FALSE(Game::SettingsManager::Instance()->Vibration());

    Raise("Save#Save");
    ValueMap written = Decode(File());
    const ValueMap sample = Decode(TestData("Xsave"));
    // Since then the menu has asked about the other guns, and the scene is another.
    ValueMap& records = written.Find("guns")->As<ValueMap>().Find("WeaponUpgradeController")->As<ValueMap>();
    for (const char* gun : {"Revolver", "SubmachineGun", "Shotgun", "AssaultRifle"})
        records.Remove(GunNamed(gun)->Guid());
    written.Set("lastSceneBuildIndex", sample.At("lastSceneBuildIndex"));
    EXPECT_EQ(written, sample);
    // Equal values can still be encoded differently, so both maps are written out again and
    // compared as bytes.
    EXPECT_TRUE(Engine::Nrbf::Write(written) == Engine::Nrbf::Write(sample)) << "the stored type names differ";
}

TEST_F(SavedProgress, BuyingAGunAgainKeepsItsUpgrades) {
    Launch();
    Announce("Bought", "Revolver");
    // Four upgrades from -1 give level 3. If the second purchase began a new record, the damage
    // would drop back to that of level -1.
    Announce("Upgraded", "Revolver", 4);
    Announce("ChangeMain", "Pistol");
    Announce("Bought", "Revolver");
    EXPECT_EQ(MainGun(), "Revolver");
    EXPECT_EQ(Damage(), DamageAt("Revolver", 3));
}

TEST_F(SavedProgress, AMainGunThatNoLongerExistsGivesWayToAnOwnedOne) {
    Launch();
    Announce("Bought", "Revolver");
    Announce("Upgraded", "Revolver");
    // The text stands where the main gun's reference was and matches no gun. The upgrade records
    // are left alone, so the Revolver keeps its level 0.
    RelaunchWith("guns", "PlayerMainWeaponController", "a gun of another version");
    EXPECT_EQ(MainGun(), "Revolver");
    EXPECT_EQ(Damage(), DamageAt("Revolver", 0));
}

TEST_F(SavedProgress, APlayerWhoOwnsNoGunThatExistsIsGrantedThePistol) {
    // This is the same sample, but without the matching guids defined, so its guns are not found.
    // The cash is restored all the same, with no starting 2000 on top.
    std::filesystem::copy_file(TestData("Xsave"), File());
    Launch();
    EXPECT_EQ(MainGun(), "Pistol");
    EXPECT_TRUE(Record("Pistol").bought);
    EXPECT_EQ(Cash(), 5300);
}

TEST_F(SavedProgress, RecordsOfTheWrongShapeAreSkippedAndTheRestIsRestored) {
    Launch();
    AddCash(500);
    // A plain number stands where a record is expected. It costs one error line, while the main
    // gun and the cash (2000 + 500) still come back.
    RelaunchWith("guns", "WeaponUpgradeController", ValueMap{{"some gun", 7}});
    EXPECT_THAT(world.TakeLines(Engine::LogKind::Error), testing::SizeIs(1));
    EXPECT_EQ(MainGun(), "Pistol");
    EXPECT_EQ(Cash(), 2500);
}

TEST_F(SavedProgress, ASensitivityOutsideTheSlidersRangeIsBroughtIntoIt) {
    using Game::GeneralSettingsSaveData;
    constexpr float kHuge = std::numeric_limits<float>::max();
    const std::vector<std::pair<float, float>> cases = {{0, 0.6F}, {-3, 0.6F}, {kHuge, 4.2F}};
    // The count has to be 1 in every round and 0 at the end, so this relies on the log starting
    // afresh with each restart.
    const auto warnings = [&] {
        return std::ranges::count_if(world.Lines(Engine::LogKind::Warning),
                                     [](const std::string& line) { return line.starts_with("The saved sensitivity"); });
    };
    Launch();
    for (const auto& [saved, restored] : cases) {
        RelaunchWith("settings", "SettingsManager", Engine::ToValue(GeneralSettingsSaveData{false, true, true, saved}));
        EXPECT_EQ(Game::SettingsManager::Instance()->Sensititivity(), restored) << saved;
        EXPECT_FALSE(Game::SettingsManager::Instance()->Sound()) << "the rest of the record is restored";
        EXPECT_EQ(warnings(), 1) << saved;
    }
    // The upper bound itself is allowed: it is kept as it is, without a warning.
    RelaunchWith("settings", "SettingsManager", Engine::ToValue(GeneralSettingsSaveData{true, true, true, 4.2F}));
    EXPECT_EQ(Game::SettingsManager::Instance()->Sensititivity(), 4.2F);
    EXPECT_EQ(warnings(), 0);
}

TEST_F(SavedProgress, TheWalletStopsAtItsLimitAndPaysOnlyWhatItHas) {
    Launch();
    const auto pay = [](int price) {
        return Channel<Game::Channels::CurrencyValueReturnBoolEventChannelSO>("Wallet#PayRequest")
            .Raise(Engine::LoadAsset<Tarnholt::Currency::CurrencyTypeSO>("armory/Cash"), price);
    };
    // A refused payment takes nothing, not even the part that could be covered. The exact balance
    // may be spent, down to 0.
    EXPECT_FALSE(pay(2001));
    EXPECT_EQ(Cash(), 2000);
    EXPECT_TRUE(pay(2000));
    EXPECT_EQ(TextOf("Menu/Purse/Amount"), "0");

    constexpr int kMost = std::numeric_limits<int>::max();
    AddCash(kMost);
    // The wallet is already full here, so a plain addition would overflow an int.
    AddCash(1000);
    EXPECT_EQ(Cash(), kMost);
}

}  // namespace
}  // namespace Testing
