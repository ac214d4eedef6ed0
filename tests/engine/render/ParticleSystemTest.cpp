/*
 * Plays particle systems built from short emitter data and checks where particles are, how many
 * live and what the simulation leaves alone. Each test gets its system from Make, calls Play
 * itself and then advances the world by chosen times. The expected counts can therefore be worked
 * out from the emitter data.
 */
#include <gmock/gmock.h>

#include "engine/core/Allocations.h"
#include "engine/core/Random.h"
#include "engine/render/Drawing.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/support/World.h"

namespace Engine {
namespace {

class ParticleSystemTest : public testing::Test {
protected:
    // Doubled braces come out of the format as single ones; only the pair inside the square
    // brackets takes the emitters. The quarter turn about y makes particles fly along +x.
    Ref<ParticleSystem> Make(std::string_view emitters) {
        return world
            .Spawn(fmt::format(
                R"({{"rotation": [0, 90, 0], "components": {{"ParticleSystem": {{"effect": {{"emitters": [{}]}}}}}}}})",
                emitters))
            ->GetComponent<ParticleSystem>();
    }

    Testing::World world;
};

TEST_F(ParticleSystemTest, ABurstLeavesFromWhereItWasPlayedAndOutlivesAStop) {
    const auto system = Make(R"({"count": 2, "speed": 10, "lifetime": 1}, {"count": 5, "delay": 0.3})");
    system->Play();
    system->Owner().SetPosition({0, 50, 0});
    // Stopping before 0.3 seconds keeps the delayed burst of five from coming, while the two
    // particles already out live their full second.
    system->Stop();
    world.Run(0.52);
    ASSERT_EQ(system->Particles().size(), 2);
    EXPECT_LT(glm::distance(system->Particles()[0].position, Vec3(5, 0, 0)), 0.01);
    world.Run(0.6);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, RateDelayAndDurationHoldWhateverTheFrameRate) {
    for (const double frame : {0.01, 0.25}) {
        const auto system = Make(R"({"count": 3, "rate": 20, "delay": 0.3, "duration": 0.5, "lifetime": 9})");
        system->Play();
        world.Step(static_cast<int>(0.25 / frame), frame);
        EXPECT_EQ(system->Particles().size(), 0);
        world.Step(static_cast<int>(1 / frame), frame);
        // Three at once plus 20 per second for 0.5 seconds makes 13; with a lifetime of 9, none
        // has expired yet.
        EXPECT_EQ(system->Particles().size(), 13);
    }
}

TEST_F(ParticleSystemTest, AFlashShorterThanAFrameIsStillSeenOnce) {
    const auto system = Make(R"({"count": 1, "lifetime": 0.001})");
    system->Play();
    world.Step();
    EXPECT_EQ(system->Particles().size(), 1);
    world.Step();
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ItNeedsNoMemoryNoPictureAndNoneOfTheGamesChance) {
    const auto system =
        Make(R"({"count": 50, "rate": 900, "spread": 180, "speed": [1, 5], "gravity": 1, "floor": -1})");
    world.Step(2);
    // The copy's next number matches the shared generator's only if the simulation drew nothing
    // from it.
    Random untouched = Slot<Random>();
    const std::uint64_t before = AllocationCount();
    system->Play();
    world.Run(2);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(Slot<Random>().Unit(), untouched.Unit());
    EXPECT_FALSE(Slot<Drawing>().IsStarted());
    for (const Particle& particle : system->Particles()) EXPECT_GE(particle.position.y, -1);
}

}  // namespace
}  // namespace Engine
