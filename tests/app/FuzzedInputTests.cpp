#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/Registration.h"
#include "tests/fuzz/Entries.h"
#include "tests/support/World.h"

namespace Testing {
namespace {

/// Every input kept in data/fuzz/TARGET, once found to be mishandled, goes through the same target as the fuzzer's.
class FuzzedInputs : public ::testing::TestWithParam<Fuzzing::Target> {};

TEST_P(FuzzedInputs, AreTakenInWithoutAFault) {
    World world(&App::RegisterAboveEngine);
    world.Launch();
    const std::filesystem::path folder = TestData("fuzz") / GetParam().name;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(file), {}};
        EXPECT_NO_THROW(GetParam().take(input)) << entry.path().filename();
    }
    world.TakeLines(Engine::LogKind::Exception);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzedInputs,
                         ::testing::ValuesIn(Fuzzing::Targets().begin(), Fuzzing::Targets().end()),
                         [](const auto& target) { return std::string(target.param.name); });

// scripts/fuzz takes its list of targets from the folders, before it builds the fuzzer.
TEST(FuzzedInputs, AreKeptInAFolderForEachTargetAndNoOther) {
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(TestData("fuzz"))) {
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    }
    std::set<std::string> targets;
    for (const Fuzzing::Target& target : Fuzzing::Targets()) targets.emplace(target.name);
    EXPECT_EQ(folders, targets);
}

}  // namespace
}  // namespace Testing
