/*
 * Tries each listed gun template in a running fight: its flash, reload time, swaps, aim and return
 * to rest. SetUp names the template in the answer to the weapon request, starts play and swaps the
 * gun in, so a test begins with it ready. The tests compare two things that can disagree for a
 * while: the manager's ammo and reload fields, and the state of the weapon's animator. ShippedTube
 * repeats the setup for the gun loaded by shells.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/level/gun/BaseWeapon.h"
#include "tests/game/level/Fight.h"

namespace Testing {
namespace {

/// A shipped gun, swapped in, in front of a wall that takes every shot. Its zombie is too far off to matter.
class ShippedGun : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const auto request = Engine::LoadAsset<Game::Channels::WeaponTypeReturnEventChannelSO>(kGunRequest);
        // The template has to be named before Swap, so that ChangeWeapon brings in the gun under
        // test.
        request->RaiseEvent()->weaponRef = Engine::LoadAsset<Engine::Template>(fmt::format("guns/{}", GetParam()));
        Fight::TapToPlay();
        // A failed ASSERT inside Swap returns from Swap alone. The wrapper makes the caller stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(Swap());
    }

    // Waits in two stages: first until the old weapon is destroyed, when the new one must not be
    // available yet, then until it is.
    void Swap() {
        const auto old = fight.gun->currentWeapon;
        fight.gun->ChangeWeapon();
        ASSERT_TRUE(fight.RunUntil([&] { return !old; }, 1));
        EXPECT_FALSE(fight.gun->weaponAvailability);
        ASSERT_TRUE(fight.RunUntil([&] { return fight.gun->weaponAvailability; }, 1));
    }

    std::string_view State() const { return fight.gun->currentWeapon->GetComponent<Engine::Animator>()->StateName(); }

    /// The flash's particles are a frame old at most.
    bool HasJustFlashed() const {
        // The flash is looked for under the parent of the weapon's tip. An age of 0 marks a
        // particle emitted in the current frame, and a gun without a particle system there counts
        // as not having flashed.
        const auto flash = fight.gun->weaponTip->Parent()->GetComponentInChildren<Engine::ParticleSystem>();
        return flash && std::ranges::any_of(flash->Particles(), [](const auto& spark) { return spark.age == 0; });
    }

    static constexpr const char* kGunRequest = "channels/Player#MainWeaponRequest";
    Fight fight{LevelJson(SpawnJson("[0, 0, 18]") + R"(, {"tag": "FireRange", "position": [0, 1.5, 6],
                          "components": {"BoxCollider": {"size": [4, 3, 0.2], "isTrigger": true}}})")};
};

TEST_P(ShippedGun, FlashesAtEveryShotAndReloadsInTheTimeOfItsStat) {
    fight.Press();
    // The second round shows that the gun fires just as well from a magazine it has reloaded
    // itself.
    for (int magazine = 0; magazine < 2; ++magazine) {
        for (int left = Fight::kCapacity - 1; left >= 0; --left) {
            ASSERT_TRUE(fight.RunUntil([&] { return fight.gun->currentAmmo == left; }, 1));
            EXPECT_EQ(State(), left > 0 ? "Fire" : "LastRound");
            EXPECT_TRUE(HasJustFlashed()) << left << " left";
        }
        // Matches both "Reload" and "EmptyReload", as guns may differ in which one they play.
        ASSERT_TRUE(fight.RunUntil([&] { return State().ends_with("Reload"); }, 1));
        const float start = Engine::Time::Now();
        ASSERT_TRUE(fight.RunUntil([&] { return !fight.gun->reload; }, 2));
        EXPECT_NEAR(Engine::Time::Now() - start, fight.gun->reloadSpeed, 0.12);
        EXPECT_EQ(fight.gun->currentAmmo, Fight::kCapacity);
    }
}

TEST_P(ShippedGun, TopsUpAndCanBePutAwayInMidReload) {
    fight.gun->currentAmmo = 2;
    fight.gun->StartReload();
    ASSERT_TRUE(fight.RunUntil([&] { return !fight.gun->reload && State() == "Idle"; }, 2));
    EXPECT_EQ(fight.gun->currentAmmo, Fight::kCapacity);

    // StartReload is not called this time: the empty magazine has to set off the reload by itself.
    fight.gun->currentAmmo = 0;
    ASSERT_TRUE(fight.RunUntil([&] { return State().ends_with("Reload"); }, 1));
    ASSERT_NO_FATAL_FAILURE(Swap());
    EXPECT_FALSE(fight.gun->reload);
}

TEST_P(ShippedGun, ComesToRestWhenTheManagerStopsInTheFrameOfAShot) {
    fight.Press();
    ASSERT_TRUE(fight.RunUntil([&] { return fight.gun->fire; }, 1));
    // From here on the manager is disabled, so the animator must get from the shot back to Idle
    // without it.
    fight.gun->SetEnabled(false);
    EXPECT_TRUE(fight.RunUntil([&] { return State() == "Idle"; }, 1));
}

TEST_P(ShippedGun, SendsItsTracersPastTheCrosshair) {
    constexpr float kRange = 8;
    const Engine::SceneObject& tip = *fight.gun->weaponTip;
    const Engine::SceneObject& eye = *Game::CameraController::Instance()->mainCamera;
    // The cross product with the unit view direction has the length of the point's distance from
    // the line of sight. A point 8 ahead of the eye and 0.1 to the side gives 0.1, which passes.
    const Engine::Vec3 reached = tip.Position() + tip.Forward() * kRange - eye.Position();
    EXPECT_LT(glm::length(glm::cross(reached, eye.Forward())), 0.15F);
}

// The gun's name becomes the end of the test's name, where GoogleTest does not accept characters
// such as spaces or dashes.
INSTANTIATE_TEST_SUITE_P(All, ShippedGun,
                         testing::Values("Pistol", "Revolver", "SubmachineGun", "Shotgun", "AssaultRifle", "Rifle"),
                         [](const auto& gun) { return gun.param; });

/// A gun that is loaded shell by shell, for as long as its animator's reload flags stay set.
class ShippedTube : public ShippedGun {};

TEST_P(ShippedTube, IsFreeWithTheShellThatFillsItAndShowsNoShellInThePassAfter) {
    const Engine::Ref<Engine::SceneObject> shell = fight.gun->currentWeapon->Owner().Find("Shell");
    ASSERT_TRUE(shell);
    const auto animator = fight.gun->currentWeapon->GetComponent<Engine::Animator>();
    for (const auto& [loaded, state] : {std::pair{2, "Reload"}, {0, "EmptyReload"}}) {
        fight.gun->currentAmmo = loaded;
        fight.gun->StartReload();
        ASSERT_TRUE(fight.RunUntil([&] { return State() == state; }, 1)) << state;
        int shown = 0;
        bool wasShown = false;
        // Counts the times the shell appears, not the frames it is visible, by adding one only
        // when it was hidden at the last look.
        const auto watch = [&] {
            shown += shell->IsActive() && !wasShown;
            wasShown = shell->IsActive();
        };
        // The comma runs watch at each check and then yields the condition. The count goes on
        // through the next wait too, so a shell shown in the closing pass would be noticed.
        ASSERT_TRUE(fight.RunUntil([&] { return watch(), !fight.gun->reload; }, 3)) << state;
        EXPECT_EQ(fight.gun->currentAmmo, Fight::kCapacity) << state;
        EXPECT_TRUE(animator->GetBool(state) && State() == state) << "the loop ends a pass later";

        ASSERT_TRUE(fight.RunUntil([&] { return watch(), State() == "Idle"; }, 2)) << state;
        // Starting with 2 rounds, the shell must appear kCapacity - 2 times; from empty, kCapacity
        // times.
        EXPECT_EQ(shown, Fight::kCapacity - loaded) << state;
        EXPECT_EQ(fight.gun->currentAmmo, Fight::kCapacity) << state;
        fight.Run(1);
        EXPECT_EQ(State(), "Idle") << state;
        EXPECT_FALSE(shell->IsActive()) << state;
    }
}

INSTANTIATE_TEST_SUITE_P(Shotgun, ShippedTube, testing::Values("Shotgun"), [](const auto& gun) { return gun.param; });

}  // namespace
}  // namespace Testing
