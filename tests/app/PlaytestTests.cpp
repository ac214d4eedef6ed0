#include <gmock/gmock.h>

#include "app/playtest/Playtest.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TemporaryFolder.h"

namespace Testing {
namespace {

using namespace App::Playtest;

Report PlayOneLevel(std::uint64_t seed, const std::filesystem::path& data) {
    return Play({.levels = 1, .dataFolder = data, .assetsFolder = Engine::ExecutableFolder() / "assets", .seed = seed});
}

/// The only error line that a won level may bring: the interstitial refuses while its pause since the last one lasts.
const auto kNoProblemButARefusedInterstitial = testing::Each(testing::HasSubstr("Can't show interstitial. Wait "));

Report PlayOneLevel(std::uint64_t seed) {
    const Engine::TemporaryFolder data;
    return PlayOneLevel(seed, data.Path());
}

TEST(Playtest, WinsALevelByTouchAndGoesOnFromThereNextTime) {
    const Engine::TemporaryFolder data;
    const Report first = PlayOneLevel(7, data.Path());
    EXPECT_EQ(first.stuck, "");
    EXPECT_EQ(first.levelsWon, 1);
    EXPECT_EQ(first.levelIndex, first.levelIndexAtStart + 1);
    EXPECT_EQ(first.objectsOutsideLevel.size(), 1U);
    EXPECT_FALSE(first.frameMs.empty()) << "it fought";
    EXPECT_THAT(first.problems, kNoProblemButARefusedInterstitial);

    const Report second = PlayOneLevel(7, data.Path());
    EXPECT_EQ(second.stuck, "");
    EXPECT_EQ(second.levelIndexAtStart, first.levelIndex);
    EXPECT_EQ(second.currencyAtStart, first.currency);
    EXPECT_EQ(second.levelIndex, first.levelIndex + 1);
    EXPECT_THAT(second.problems, kNoProblemButARefusedInterstitial);
}

TEST(Playtest, TheSameSeedPlaysTheSameAndAnotherDoesNot) {
    const Report first = PlayOneLevel(3);
    EXPECT_EQ(PlayOneLevel(3).trace, first.trace);
    EXPECT_NE(PlayOneLevel(4).trace, first.trace);
}

TEST(Playtest, APlayerWhoSpendsNothingAfterTheTutorialDiesBeforeLevelTwenty) {
    const Engine::TemporaryFolder data;
    const Report thrifty = Play({.levels = 19,
                                 .dataFolder = data.Path(),
                                 .assetsFolder = Engine::ExecutableFolder() / "assets",
                                 .spends = false,
                                 .mostDeaths = 1});
    EXPECT_EQ(thrifty.deaths, 1);
    EXPECT_LT(thrifty.levelsWon, 19);
    EXPECT_EQ(thrifty.stuck, "");
}

}  // namespace
}  // namespace Testing
