/*
 * Checks the bit operations on an enumeration marked as flags, and the exceptions for types that
 * are no enumeration or lack that mark. The mark is a specialization of Engine::kIsFlags, so the
 * test types come first, then the mark, then the tests.
 */
#include <gmock/gmock.h>

#include <array>

#include "game/progression/shell/EnumExtensions.h"

namespace Game::Testing {

enum class Senses : unsigned char { None = 0, Sight = 1, Hearing = 2, Smell = 4 };
enum class Mood { Calm, Angry };

}  // namespace Game::Testing

// Has to stand before the first use for this type, and outside Game::Testing, since it specializes
// a template of Engine.
template <>
inline constexpr bool Engine::kIsFlags<Game::Testing::Senses> = true;

namespace Game::Testing {
namespace {

using namespace EnumExtensions;
using testing::ElementsAre;
using testing::ThrowsMessage;

TEST(EnumExtensions, SetsClearsAndListsBits) {
    const Senses both = CombineFlags(std::span<const Senses>(std::array{Senses::Sight, Senses::Smell}));
    EXPECT_TRUE(HasFlag(both, Senses::Smell));
    // 3 is Sight and Hearing; the set is 1 + 4 = 5 and lacks the 2, so one shared bit is not
    // enough.
    EXPECT_FALSE(HasFlag(both, static_cast<Senses>(3)));
    EXPECT_THAT(GetFlags(SetFlags(both, Senses::Hearing)), ElementsAre(Senses::Sight, Senses::Hearing, Senses::Smell));
    EXPECT_THAT(GetFlags(ClearFlags(both, Senses::Sight)), ElementsAre(Senses::Smell));
    EXPECT_EQ(SetFlags(both, Senses::Smell, false), Senses::Sight);
}

TEST(EnumExtensions, RefusesWhatIsNoEnumAndBitsOfAnEnumThatAreNoFlags) {
    EXPECT_THAT([] { HasFlag(6, 2); }, ThrowsMessage<std::invalid_argument>("Type 'int' is not an enum"));
    EXPECT_THAT([] { GetFlags(6); }, ThrowsMessage<std::invalid_argument>("Type 'int' is not an enum"));
    // Whether a bit is set means something for any enumeration; the rest needs flags.
    EXPECT_TRUE(HasFlag(Mood::Angry, Mood::Angry));
    EXPECT_THAT([] { SetFlags(Mood::Calm, Mood::Angry); },
                ThrowsMessage<std::invalid_argument>("Type 'Game::Testing::Mood' doesn't have the 'Flags' attribute"));
    // The span is empty, so the type is refused before any value is looked at.
    EXPECT_THAT([] { CombineFlags(std::span<const Mood>()); },
                ThrowsMessage<std::invalid_argument>("Type 'Game::Testing::Mood' doesn't have the 'Flags' attribute"));
}

}  // namespace
}  // namespace Game::Testing
