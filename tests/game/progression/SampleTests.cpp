/*
 * Launches the sample scene and plays it with keys and mouse, then checks where the body stands,
 * how the gate has turned, what its label says and which footsteps are heard. The helpers press
 * and release keys with frames in between, since input takes effect only as frames pass. Limits
 * are loose where physics decides, and a check often has a partner that rules out passing by
 * accident.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Text.h"
#include "game/progression/ProgressionRegistration.h"
#include "game/progression/sample/Door.h"
#include "game/progression/sample/characterMovement.h"
#include "tests/support/World.h"

namespace Testing {
namespace {

using Engine::Key;

/// The shipped desktop sample, driven by its keys on the virtual clock.
class Sample : public ::testing::Test {
protected:
    void SetUp() override { Engine::Slot<Engine::Application>().Launch("scenes/Sample"); }

    /// By a path from one of the scene's roots.
    static Engine::Ref<Engine::SceneObject> Object(std::string_view path) {
        // Without a slash, find returns npos and the whole path is the root. Hud/Door Label splits
        // into the root Hud and the rest, which is searched for below it; an unknown root gives an
        // empty reference.
        const std::string_view root = path.substr(0, path.find('/'));
        for (Engine::SceneObject* object : Engine::Slot<Engine::Scenes>().ActiveRoots()) {
            if (object->Name() != root) continue;
            return root.size() == path.size() ? Engine::Ref<Engine::SceneObject>(object)
                                              : object->Find(path.substr(root.size() + 1));
        }
        return {};
    }
    static Engine::Ref<Engine::SceneObject> Body() { return Object("Body"); }
    static Engine::Input& Keys() { return Engine::Slot<Engine::Input>(); }

    /// Puts the body there at rest, facing +z, and lets it settle.
    void PlaceBody(const Engine::Vec3& position) {
        Body()->SetPosition(position);
        world.Run(0.5);
    }
    void Hold(Key key, double seconds) {
        Keys().PressKey(key);
        world.Run(seconds);
        // The step after the release lets the scene see the key come up before the next action.
        Keys().ReleaseKey(key);
        world.Step();
    }
    // Down for one frame and up for one, for keys that act once at each press.
    void Press(Key key) {
        Keys().PressKey(key);
        world.Step();
        Keys().ReleaseKey(key);
        world.Step();
    }
    std::string Label() const { return Object("Hud/Door Label")->GetComponent<Engine::Text>()->GetText(); }
    // Gives the signed turn from zero, so a yaw stored as 270 reads as -90.
    float GateYaw() const { return Engine::DeltaAngle(0, Object("Gate")->LocalEulerAngles().y); }
    /// The clips heard while walking forward for so long.
    std::set<std::string> StepsHeard(double seconds) {
        std::set<std::string> heard;
        const auto audio = Body()->GetComponent<Engine::AudioSource>();
        Keys().PressKey(Key::W);
        for (double walked = 0; walked < seconds; walked += World::kFrameSeconds) {
            world.Step();
            // Looks in each frame at the clip that is playing. The set keeps each path once and
            // sorted, so the order of the steps does not matter.
            if (audio->IsPlaying()) heard.insert(audio->Clip()->Path());
        }
        Keys().ReleaseKey(Key::W);
        world.Step();
        return heard;
    }

    // Built together with the fixture, thus before SetUp launches the scene, which needs the types
    // registered here.
    World world{[](Engine::Registry& registry) { Game::RegisterProgression(registry); }};
};

TEST_F(Sample, TheBodyWalksWhereTheKeysAndTheMouseSayAndStopsWhenLetGo) {
    world.Run(0.5);
    const Engine::Vec3 start = Body()->Position();
    Hold(Key::W, 2);
    const Engine::Vec3 walked = Body()->Position();
    EXPECT_GT(walked.z - start.z, 1.5F);
    EXPECT_NEAR(walked.x, start.x, 0.05F);

    world.Run(1);
    const Engine::Vec3 stopped = Body()->Position();
    world.Run(1);
    EXPECT_NEAR(glm::distance(Body()->Position(), stopped), 0, 0.01F) << "it slides on after the key is let go";

    // Turned a quarter to the right by the mouse, forward is +x.
    const auto movement = Body()->GetComponent<Game::characterMovement>();
    // Moves by 10 in each frame until the head has turned at least 90 degrees. The bound of 200
    // frames ends the loop should the mouse have no effect.
    for (int frame = 0; frame < 200 && Engine::DeltaAngle(0, Object("Body/Head")->LocalEulerAngles().y) < 90; ++frame) {
        Keys().MovePointer(Keys().Pointer(), {10, 0});
        world.Step();
    }
    Hold(Key::Up, 1);
    EXPECT_GT(Body()->Position().x - stopped.x, 0.5F);
    EXPECT_NEAR(Body()->Position().y, stopped.y, 0.05F);

    // Running covers more ground than walking in the same time.
    PlaceBody({0, 0.05F, -8});
    Hold(Key::Up, 1);
    // The body started from x = 0 and faces +x, so its x is the distance covered.
    const float walkedOneSecond = Body()->Position().x;
    PlaceBody({0, 0.05F, -8});
    Keys().PressKey(Key::M);
    Hold(Key::Up, 1);
    Keys().ReleaseKey(Key::M);
    EXPECT_GT(Body()->Position().x, walkedOneSecond * 1.5F);
    EXPECT_TRUE(movement->isOnFloor);

    // With both keys of an axis held, the positive one wins: left and right walk right, which is now -z.
    PlaceBody({0, 0.05F, -8});
    Keys().PressKey(Key::Left);
    Hold(Key::Right, 1);
    Keys().ReleaseKey(Key::Left);
    // Started from -8: facing +x, the right hand points to -z.
    EXPECT_LT(Body()->Position().z, -8.5F);

    // However fast the mouse moves, a frame pitches the camera by a bounded step: up, for a mouse moved up.
    Keys().MovePointer(Keys().Pointer(), {0, 100});
    world.Step();
    // Measured from a level view, since the mouse has so far been moved only sideways. A movement
    // of 100 must give this one step and no more.
    const float oneStep = 3 * 1.5F * movement->sensibilityMouse * 1.2F;
    EXPECT_NEAR(Engine::DeltaAngle(0, Object("Body/Head")->LocalEulerAngles().x), -oneStep, 0.01F);
}

TEST_F(Sample, TheRampIsClimbedAndTheScreeIsNot) {
    world.Run(0.5);
    PlaceBody({-5, 0.05F, -6});
    Hold(Key::W, 6);
    // The start is close to the ground, so this height can only come from climbing.
    EXPECT_GT(Body()->Position().y, 1.4F) << "the body did not reach the terrace";

    PlaceBody({5.5F, 0.05F, -2});
    Hold(Key::W, 6);
    EXPECT_LT(Body()->Position().y, 0.6F) << "the body climbed a slope that is steeper than it may";
    // Without this, a body that was stuck at its start of z = -2 would pass the check on height
    // too.
    EXPECT_GT(Body()->Position().z, -0.5F) << "the body never reached the slope";
}

TEST_F(Sample, CrouchingLowersTheBodyAndJumpingLiftsIt) {
    world.Run(0.5);
    // The height of the head shows the crouch. The key toggles: one press goes down and stays
    // there, the next comes back up.
    const float standing = Object("Body/Head")->Position().y;
    Press(Key::C);
    world.Run(1);
    EXPECT_LT(Object("Body/Head")->Position().y, standing * 0.6F);
    Press(Key::C);
    world.Run(1);
    EXPECT_NEAR(Object("Body/Head")->Position().y, standing, 0.01F);

    const float ground = Body()->Position().y;
    float highest = ground;
    Keys().PressKey(Key::Space);
    // The peak is taken over all the frames, as the body may be falling again by the last one. The
    // key is let go before the wait, so that no new jump disturbs the landing.
    for (int frame = 0; frame < 100; ++frame) {
        world.Step();
        highest = std::max(highest, Body()->Position().y);
    }
    Keys().ReleaseKey(Key::Space);
    EXPECT_GT(highest - ground, 0.3F);
    world.Run(2);
    EXPECT_NEAR(Body()->Position().y, ground, 0.05F) << "the body did not come down again";
}

TEST_F(Sample, TheGateSwingsWithEOnlyWhileThePlayerIsNearAndSaysSo) {
    world.Run(0.5);
    Press(Key::E);
    world.Run(1);
    EXPECT_NEAR(GateYaw(), 0, 0.5F) << "the gate opened from afar";
    // Away from the gate the label is a single space, not an empty text.
    EXPECT_EQ(Label(), " ");

    PlaceBody({0, 0.05F, 7.5F});
    EXPECT_EQ(Label(), "Open E");
    Press(Key::E);
    // The label changes with the press, while the gate takes time to swing; so it is read at once
    // and the yaw three seconds later.
    EXPECT_EQ(Label(), "Close E");
    world.Run(3);
    EXPECT_NEAR(GateYaw(), -90, 1);

    // Open, it lets the body through the gateway.
    Hold(Key::W, 2);
    // From 7.5 to beyond 9.5 leads past the gateway, which a gate still in the way would stop.
    EXPECT_GT(Body()->Position().z, 9.5F);
    PlaceBody({0, 0.05F, 7.5F});
    Press(Key::E);
    EXPECT_EQ(Label(), "Open E");
    world.Run(3);
    EXPECT_NEAR(GateYaw(), 0, 1);

    PlaceBody({0, 0.05F, -8});
    EXPECT_EQ(Label(), " ");
}

TEST_F(Sample, FootstepsSoundOfTheGroundUnderfoot) {
    world.Run(0.5);
    // An exact match: both clips of the ground must be heard, and none of another. The walk must
    // therefore stay on one kind of ground for its three seconds.
    EXPECT_THAT(StepsHeard(3), testing::ElementsAre("sounds/Steps#Stone", "sounds/Steps#Stone2"));
    PlaceBody({4, 0.05F, -8});
    EXPECT_THAT(StepsHeard(3), testing::ElementsAre("sounds/Steps#Grass", "sounds/Steps#Grass2"));
    // Standing still, nothing is heard.
    world.Run(1);
    const auto audio = Body()->GetComponent<Engine::AudioSource>();
    world.Run(2);
    EXPECT_FALSE(audio->IsPlaying());
}

}  // namespace
}  // namespace Testing
