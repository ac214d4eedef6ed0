/*
 * Feeds fingers, keys, typed text and pointer motion into the input and checks what the game sees
 * of them after the world steps. New touches show only from the next frame on, so the tests take
 * turns between feeding and stepping. Touches are compared as text with one section for each
 * frame, which makes their order and timing visible. Reading a screen size from text is checked
 * apart from this, without a world.
 */
#include <gmock/gmock.h>

#include "engine/core/Names.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

class InputTest : public testing::Test {
protected:
    /// Steps so many frames, and gives the game's touches in each: "Began 10|Moved 30|".
    std::string Watch(int frames) {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame) {
            world.Step();
            for (const Touch& touch : input.Touches())
                seen += fmt::format("{} {}", EnumName(touch.phase), touch.position.x);
            // Added for a frame without touches too, so an empty frame reads as a lone bar.
            seen += '|';
        }
        return seen;
    }

    Testing::World world;
    Input& input = Slot<Input>();
};

TEST_F(InputTest, ADragGoesThroughItsPhases) {
    input.PressFinger({10, 5});
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(Watch(2), "Began 10|Resting 10|");
    input.MoveFinger({20, 5});
    input.MoveFinger({30, 9});
    // Both moves fall into one frame and become one: from (10, 5) to (30, 9) is a delta of (20,
    // 4).
    EXPECT_EQ(Watch(1), "Moved 30|");
    EXPECT_EQ(input.Touches()[0].delta, Vec2(20, 4));
    input.ReleaseFinger();
    // The finger is already up, so this move is ignored and the touch ends at 30, not 99.
    input.MoveFinger({99, 9});
    EXPECT_EQ(Watch(2), "Ended 30||");
}

TEST_F(InputTest, NothingThatHappensWithinOneFrameIsLost) {
    input.Tap({1, 0});
    input.PressFinger({2, 0});
    input.MoveFinger({3, 0});
    input.ReleaseFinger();
    // Each phase gets a frame of its own, and the second touch waits until the first has ended.
    // That fills five frames and leaves the sixth empty.
    EXPECT_EQ(Watch(6), "Began 1|Ended 1|Began 2|Moved 3|Ended 3||");

    input.PressKey(Key::E);
    input.ReleaseKey(Key::E);
    input.Type("é");
    world.Step();
    EXPECT_TRUE(input.WasPressed(Key::E) && !input.IsHeld(Key::E));
    EXPECT_EQ(input.TypedText(), "é");
    world.Step();
    EXPECT_FALSE(input.WasPressed(Key::E));
    EXPECT_EQ(input.TypedText(), "");
}

TEST_F(InputTest, ATouchThatMeetsAPauseReachesOnlyTheInterface) {
    input.PressFinger({1, 0}, 1);
    world.Step();
    Slot<Application>().BeginPause();
    EXPECT_TRUE(input.Touches().empty());
    input.PressFinger({2, 0}, 2);
    EXPECT_EQ(Watch(1), "|");
    EXPECT_EQ(input.AllTouches().size(), 2);

    Slot<Application>().EndPause();
    input.PressFinger({3, 0}, 3);
    // Fingers 1 and 2 were never released, yet they stay hidden from the game after the pause.
    // Only a touch that begins afterwards shows.
    EXPECT_EQ(Watch(1), "Began 3|");
}

TEST_F(InputTest, AxesFollowKeysAndMotion) {
    input.PressKey(Key::Left);
    input.MovePointer({}, {30, 0});
    world.Step();
    EXPECT_FLOAT_EQ(input.Axis("Mouse X"), 3);
    // A second press without a release between them is a repeat: it counts as typed, but not as
    // pressed.
    input.PressKey(Key::Left);
    world.Step();
    EXPECT_EQ(input.Axis("Horizontal"), -1);
    EXPECT_EQ(input.Axis("Mouse X"), 0);
    EXPECT_TRUE(input.WasTyped(Key::Left) && !input.WasPressed(Key::Left));
    input.ReleaseAll();
    world.Step();
    EXPECT_EQ(input.Axis("Horizontal"), 0);
    EXPECT_THROW(input.Axis("Mouse Z"), std::out_of_range);
}

TEST(PixelSizeTest, ReadsOnlyWholeUsableSizes) {
    EXPECT_EQ(PixelSize::Parse("540x960"), (PixelSize{540, 960}));
    for (const char* text : {"", "540", "x960", "0x10", "-5x10", "540x960x2", "99999x10"}) {
        EXPECT_THROW(PixelSize::Parse(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Engine
