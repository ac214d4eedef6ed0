/*
 * Sets the shipped figures one at a time before the player and checks what their models and
 * animations must keep to. They must attack inside his view and aim, fall when killed, lose limbs
 * together with what is worn on them, and walk without sliding feet. `LevelWith` makes the level,
 * `Fight` runs it, and the tests reach into the figure by the paths of its parts, so a renamed
 * part breaks them.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/level/Fight.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Vec3;

/// One of the shipped figures ahead of the player, and the one track that sends a patrolling boss hunting at once.
std::string LevelWith(std::string_view figure, float distance = 6) {
    const std::string catalogue = fmt::format(
        R"("_zombiesSO": {{"defaultZombies": ["zombies/{}"], "walkerSpeed": 1, "runnerSpeed": 2}})", figure);
    return LevelJson(SpawnJson(fmt::format("[0, 0, {}]", distance), catalogue) + R"(, {"tag": "Track"})");
}

// The path must lead to a part that has a `Limb`, for neither step is checked.
Limb& LimbAt(const Zombie& zombie, std::string_view path) {
    return *zombie.Owner().Find(path)->GetComponent<Limb>();
}

std::size_t MeshesOf(const Engine::SceneObject& object) {
    return object.GetComponentsInChildren<Engine::MeshRenderer>().size();
}

/// Lets it come and strike twice. All that while its head must be on the screen of a player who looks straight ahead,
/// and within his aim.
void ExpectAttackInView(Fight& fight, const Zombie& zombie) {
    // Pitch in degrees, where positive is down: from 25 above the horizon, the highest that he can
    // aim, to 34 below it at the lower edge of the screen.
    constexpr float kHighestAim = -25;
    constexpr float kBottomOfScreen = 34;
    constexpr Vec3 kFace{0, 0.2F, 0.1F};
    // Worked out anew at each call, so that it follows the head through the animation.
    const auto face = [&] { return zombie.Owner().Find("Head")->TransformPoint(kFace); };
    const int whole = fight.Health();
    fight.TapToPlay();
    // A failed assertion leaves this function only, and the test that called it carries on with
    // its own checks.
    ASSERT_TRUE(fight.RunUntil([&] { return fight.Health() < whole; }));

    const int afterOneBlow = fight.Health();
    // Looks at each frame between the first blow and the second, for at most 90 frames or three
    // seconds. The loop also ends without a second blow, which is why the health is compared again
    // after it.
    for (int frame = 0; frame < 90 && fight.Health() == afterOneBlow; ++frame, fight.Step()) {
        const Engine::Quat towards = Engine::LookRotation(face() - fight.look->cameraParent->Position());
        // Brings an angle such as 350 to -10, without which a head just above the horizon would
        // seem far below it.
        const float pitch = Engine::DeltaAngle(0, Engine::ToEuler(towards).x);
        ASSERT_GT(pitch, kHighestAim);
        ASSERT_LT(pitch, kBottomOfScreen);
    }
    EXPECT_LT(fight.Health(), afterOneBlow);

    const int health = zombie.health;
    // The face has to be hit where it stands at the moment of the second blow.
    fight.Shoot(face());
    EXPECT_LT(zombie.health, health);
}

class EveryFigure : public testing::TestWithParam<const char*> {};

// The figure's name becomes the end of the test's name, so it may hold only letters and digits and
// must not occur twice.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryFigure,
                         testing::Values("Tourist", "Rocker", "Granny", "Fireman", "Cook", "Mongrel", "Strongman",
                                         "Lamplighter"),
                         [](const auto& figure) { return figure.param; });

TEST_P(EveryFigure, AttacksFromWhereItCanBeSeenAndShot) {
    Fight fight(LevelWith(GetParam()));
    ExpectAttackInView(fight, *fight.LiveZombies().at(0));
}

TEST_P(EveryFigure, FallsOverWhenKilled) {
    Fight fight(LevelWith(GetParam()));
    const auto head = fight.LiveZombies().at(0)->Owner().Find("Head");
    const Vec3 standing = head->Position();
    fight.KillAll();
    fight.Run(1.5);
    // After a second and a half the head must be below 65 percent of its standing height but still
    // above the ground. The limit on the distance catches a body that is flung away.
    EXPECT_THAT(head->Position().y / standing.y, testing::AllOf(testing::Gt(0), testing::Lt(0.65)));
    EXPECT_THAT(glm::distance(head->Position(), standing), testing::Lt(5));
}

TEST(Figures, TheShortestCrawlerAttacksFromWhereItCanBeSeenAndShot) {
    Fight fight(LevelWith("Granny", 3));
    const auto zombie = fight.LiveZombies().at(0);
    // Without the calf the figure crawls. The height of the pelvis at the end proves that it
    // really did so during the attack.
    LimbAt(*zombie, "LegL/Calf").limbHealth = 0;
    ExpectAttackInView(fight, *zombie);
    EXPECT_LT(zombie->Owner().Find("Pelvis")->Position().y, 0.4F);
}

TEST(Figures, APieceCarriesOffWhatIsStillWornAndGoesWithTheBody) {
    Fight fight(LevelWith("Fireman"));
    const auto zombie = fight.LiveZombies().at(0);
    // Looked up while the figure is whole, because the pieces leave their places once they come
    // off.
    const auto hand = zombie->Owner().Find("ArmR/Forearm/Piece");
    const auto arm = zombie->Owner().Find("ArmR/Piece");
    const auto helmet = zombie->Owner().Find("Loose Helmet");
    const auto forearmSkin = zombie->Owner().Find("ArmR/Forearm/Skin");
    const auto armSkin = zombie->Owner().Find("ArmR/Skin");

    // The forearm goes a frame before the arm, so that two pieces fall: the hand takes the
    // forearm's skin with it, and the arm only the skin that is left.
    LimbAt(*zombie, "ArmR/Forearm").limbHealth = 0;
    fight.Step();
    LimbAt(*zombie, "ArmR").limbHealth = 0;
    LimbAt(*zombie, "Head").TakeDamage(20, {});
    fight.Run(0.3);
    EXPECT_EQ(forearmSkin->Parent(), hand);
    EXPECT_EQ(armSkin->Parent(), arm);
    EXPECT_EQ(MeshesOf(*zombie->Owner().Find("ArmR")), 1) << "just the stump";
    EXPECT_EQ(MeshesOf(*helmet), 1);

    fight.KillAll();
    fight.Run(3.2);
    // A reference is false once its object is gone, so this asks that all three went with the
    // body.
    EXPECT_FALSE(hand || arm || helmet);
}

TEST(Figures, APlantedFootPassesAtTheSpeedOfTheWalk) {
    struct Gait {
        const char* figure;
        const char* state;
        float speed;
    };
    // The right foot lands at the start of every gait.
    constexpr float kPlantedFrom = 0.04F;
    constexpr float kPlantedUntil = 0.19F;
    for (const auto& [figure, state, speed] : {Gait{"Tourist", "Shamble", 1.05F},
                                               {"Tourist", "Limp", 1.05F},
                                               {"Tourist", "Prowl", 1.05F},
                                               {"Tourist", "Totter", 1.05F},
                                               {"Tourist", "Run", 2.8F},
                                               {"Strongman", "Walk", 1.1F},
                                               {"Lamplighter", "Walk", 1.7F}}) {
        // No frame runs after the level has settled, so the root stands still and only the pose
        // changes between the two readings.
        const Fight fight(LevelWith(figure));
        Engine::SceneObject& root = fight.LiveZombies().at(0)->Owner();
        const auto footAt = [&root, name = state](float seconds) {
            root.GetComponent<Engine::Animator>()->PoseState(name, seconds);
            return root.Find("LegR/Foot")->Position();
        };
        // Walking on the spot, a planted foot slides backwards under the body. The way it covers
        // against the facing, divided by the 0.15 seconds between the readings, is the speed at
        // which the figure must move for the foot to stay put. At 1.05 that is about 0.16 units,
        // and a fifth more or less is let through.
        const float passed = glm::dot(footAt(kPlantedFrom) - footAt(kPlantedUntil), root.Rotation() * Engine::kForward);
        EXPECT_NEAR(passed / (kPlantedUntil - kPlantedFrom), speed, speed * 0.2F) << figure << " " << state;
    }
}

}  // namespace
}  // namespace Testing
