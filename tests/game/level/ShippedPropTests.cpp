/*
 * Shoots each listed prop once in a level of its own and checks that an effect appears and that
 * every loose piece has moved. Positions are taken before the shot and compared by index after it.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/game/level/Fight.h"

namespace Testing {
namespace {

// Holds no state, because the level's text depends on the prop's name and so the fight is built in
// the test body.
class ShippedProp : public testing::TestWithParam<const char*> {};

// Loose pieces are only let go, so one that is stacked too well would stand there until it vanished.
TEST_P(ShippedProp, ComesApartWithItsEffectWhenShot) {
    constexpr float kVisibleMove = 0.25F;
    // Doubled braces come out of fmt as single ones; the plain pairs take the zombie and the
    // prop's name.
    Fight fight(LevelJson(fmt::format(R"({}, {{"template": "props/{}", "name": "Prop", "position": [0, 0, 6]}})",
                                      SpawnJson("[0, 0, 18]"), GetParam())));
    const auto prop = Engine::FindWithTag(Game::Tags::kLevelManager)->Find("Prop");
    const auto pieces = prop->GetComponentsInChildren<Engine::Rigidbody>();
    ASSERT_FALSE(pieces.empty());
    std::vector<Engine::Vec3> before;
    for (const auto& piece : pieces) before.push_back(piece->Owner().Position());
    EXPECT_FALSE(prop->GetComponentInChildren<Engine::ParticleSystem>());

    fight.Shoot({0, 0.5F, 6});
    fight.Step(3);
    const auto effect = prop->GetComponentInChildren<Engine::ParticleSystem>();
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->Particles().empty());

    // Long enough for the pieces to fall, yet they must still exist, since their owners are read
    // below.
    fight.Run(1.6);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const Engine::SceneObject& piece = pieces[index]->Owner();
        EXPECT_GT(glm::distance(piece.Position(), before[index]), kVisibleMove) << piece.Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Props, ShippedProp, testing::Values("Barrel", "Crate", "CrateStack", "Barricade"));

}  // namespace
}  // namespace Testing
