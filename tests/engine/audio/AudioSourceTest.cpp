/*
 * Plays a clip of two notes through sources and listens to what the mixer puts out. With the
 * loopback open, sound advances only as Capture asks for it, while world steps move the game, so
 * the tests run the two clocks separately. The pitch heard tells which half of the clip is
 * playing. The last test opens no loopback and checks that sources still keep time.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Application.h"
#include "tests/engine/audio/Listening.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

using Testing::Hertz;
using Testing::Peak;

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        // A4, 440 Hz, fills the first half second and A5, 880 Hz, the second.
        Testing::World::Define("TwoNotes", R"({"type": "AudioClip", "length": 1, "peak": 0.2, "voices": 2,
            "layers": [{"wave": "Sine", "step": 0.5, "notes": ["A4 A5"]}]})");
    }
    Ref<AudioSource> Source() {
        return world.Spawn(R"({"components": {"AudioSource": {"clip": "TwoNotes"}}})")->GetComponent<AudioSource>();
    }
    /// Leaves out the moment in which the mixer eases into a change.
    std::vector<float> Hear() {
        // Together with the next capture this moves the sound on by 0.15 seconds, which the
        // positions in the tests have to allow for.
        output.Capture(0.05);
        return output.Capture(0.1);
    }

    Testing::World world;
    AudioOutput& output = Slot<AudioOutput>();
};

TEST_F(AudioSourceTest, VolumePitchOffsetAndLoopAreHeard) {
    output.OpenLoopback();
    const auto source = Source();
    source->Play();
    const auto plain = Hear();
    EXPECT_NEAR(Hertz(plain), 440, 10);
    EXPECT_GT(Peak(plain), 0.05);

    source->SetVolume(0.5F);
    source->SetPitch(0.5F);
    const auto changed = Hear();
    EXPECT_NEAR(Hertz(changed), 220, 10);
    EXPECT_NEAR(Peak(changed), Peak(plain) / 2, 0.01);

    source->SetPitch(1);
    // 0.6 lies within the second note, hence 880. The captures then reach 0.6 + 0.15 + 0.3 = 1.05,
    // past the end, and 440 shows that the loop goes back to the clip's start and not to the
    // offset.
    source->SetStartOffset(0.6F);
    source->SetLoop(true);
    source->Play();
    EXPECT_NEAR(Hertz(Hear()), 880, 10);
    output.Capture(0.3);
    EXPECT_NEAR(Hertz(Hear()), 440, 10);
    source->Stop();
    EXPECT_LT(Peak(Hear()), 1e-4);
}

TEST_F(AudioSourceTest, APauseSilencesAndHoldsIt) {
    output.OpenLoopback();
    const auto source = Source();
    source->Play();
    Slot<Application>().BeginPause();
    // Both the game and the output run for longer than the clip, so a sound that was merely muted
    // would be over by the end of the pause.
    world.Run(2);
    output.Capture(2);
    EXPECT_LT(Peak(Hear()), 1e-4);

    Slot<Application>().EndPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(Hertz(Hear()), 440, 10);
}

TEST_F(AudioSourceTest, OnlyASingleSoundOutlastsItsObject) {
    output.OpenLoopback();
    const auto loop = Source();
    loop->SetLoop(true);
    loop->Play();
    loop->Owner().SetActive(false);
    const auto removed = Source();
    removed->Play();
    // Destroys only the component and leaves its object, which silences even a single sound; the
    // click below goes on because its whole object is destroyed.
    removed->Destroy();
    world.Step();
    EXPECT_LT(Peak(Hear()), 1e-4);

    const auto click = Source();
    click->Play();
    click->Owner().Destroy();
    world.Step();
    EXPECT_GT(Peak(Hear()), 0.05);
}

TEST_F(AudioSourceTest, CopiesOfAClipDoNotPileUp) {
    output.OpenLoopback();
    Source()->Play();
    const float one = Peak(Hear());
    output.Capture(1);

    // Eight starts without a step between them count as one sound.
    for (int pellet = 0; pellet < 8; ++pellet) Source()->Play();
    EXPECT_NEAR(Peak(Hear()), one, 0.01);

    for (int shot = 0; shot < 40; ++shot) {
        world.Step();
        Source()->Play();
    }
    // Started a step apart, the copies do sound together, but only as many as the clip's 2 voices.
    // Nothing was captured between the shots, so those voices are in phase and their peaks add up.
    EXPECT_NEAR(Peak(Hear()), 2 * one, 0.01);
}

TEST_F(AudioSourceTest, WithoutADeviceItWarnsOnceAndSourcesTimeOutAsIfHeard) {
    // The library reads this once, so it takes a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutDrivers = [&] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        output.OpenDevice();
        output.OpenDevice();
        // _Exit runs no destructors, so the child process has to remove its folder by hand.
        std::filesystem::remove_all(world.DataFolder());
        // The exit code carries the number of warnings: 1 after two attempts means that the second
        // was silent.
        std::_Exit(output.IsOpen() ? 0 : Slot<Log>().Count(LogKind::Warning));
    };
    EXPECT_EXIT(openWithoutDrivers(), testing::ExitedWithCode(1), "");

    const auto source = Source();
    source->SetPitch(0.5F);
    source->SetStartOffset(0.25F);
    source->Play();
    Time::SetScale(0);
    // From 0.25 to the end at half speed takes 0.75 / 0.5 = 1.5 seconds, or 75 steps of 0.02. The
    // source stops between steps 74 and 76 although the time scale is 0.
    world.Step(74);
    EXPECT_TRUE(source->IsPlaying());
    world.Step(2);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    world.Run(5);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace Engine
