/*
 * Checks in a test world what a Logger writes: the format of its lines, the filtering by its own,
 * shared and global flags, and that a filtered line costs no formatting or allocation.
 */
#include <gmock/gmock.h>

#include "engine/core/Allocations.h"
#include "framework/logging/Logging.h"
#include "tests/support/World.h"

namespace {

using namespace Engine;
using namespace QuorvaneGames::Utilities;
using testing::ElementsAre;
using Testing::World;

TEST(Logger, WritesEachLevelToItsLogInTheLineFormat) {
    World world;
    Logger logger{.Flags = LogFlags::All, .Prefix = "MixedCase"};
    // Without arguments the text is not treated as a pattern, so {0} stays as it is.
    logger.Debug("plain {0}");
    logger.Info("{0} and {1}", true, 0.5F);
    logger.Warning(Concat("level ", 3));
    // A blank prefix leaves out the brackets as well.
    logger.Prefix = " ";
    logger.Error(*SceneObject::Create("Door"), "stuck");

    EXPECT_THAT(world.Lines(LogKind::Info), ElementsAre("[MIXEDCASE] plain {0}\n[com.quorvanegames.grimvale]",
                                                        "[MIXEDCASE] True and 0.5\n[com.quorvanegames.grimvale] "));
    EXPECT_THAT(world.Lines(LogKind::Warning), ElementsAre("[MIXEDCASE] level 3\n[com.quorvanegames.grimvale]"));
    EXPECT_THAT(world.Lines(LogKind::Error), ElementsAre("stuck\n[com.quorvanegames.grimvale]\nat Door"));
}

TEST(Logger, ASharedOneFollowsItsFirstGetterAndTheGlobalFlags) {
    World world;
    LogFlags flags = LogFlags::Error;
    Logging::GetLogger("World", [&] { return flags; });
    // The name finds the logger made above, which keeps its first getter, so the Info line is
    // dropped under Error.
    Logging::GetLogger("World", [] { return LogFlags::All; }).Info("filtered by the first getter");
    flags = LogFlags::Info;
    // Reaches the same logger through the type name World. The getter is asked again and now
    // returns Info.
    Extensions::Info(world, "written");
    Logging::SetGlobalFlags(LogFlags::None);
    Extensions::Info(world, "filtered globally");
    Extensions::Log(std::runtime_error("never filtered"));

    EXPECT_THAT(world.Lines(LogKind::Info), ElementsAre(testing::StartsWith("[WORLD] written")));
    EXPECT_EQ(world.TakeLines(LogKind::Exception).size(), 1U);
}

TEST(Logger, ALineThatIsOffFormatsAndAllocatesNothing) {
    struct Costly {
        // Throws so that any formatting fails the test, while the long strings below would show a
        // copy as an allocation.
        std::string ToString() const { throw std::logic_error("It was formatted."); }
    };
    World world;
    Logger logger{.Flags = LogFlags::Error, .Prefix = "A prefix too long for a small string"};
    const std::uint64_t before = AllocationCount();
    logger.Info("A pattern too long for a small string: {0} {1}", Costly(), logger.Prefix);
    logger.Warning(Concat("A piece too long for a small string: ", Costly()));
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
