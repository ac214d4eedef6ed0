/*
 * Plays whole fights from level JSON and checks how the view turns, when the gun fires, reloads or
 * is swapped, and where the arrows to off-screen targets stand. A test builds a Fight, feeds it
 * touches, events or stat changes, steps frames or runs until a condition holds, then reads the
 * live components. Drags turn the view only once TapToPlay has started play, so HoldScreen taps
 * before it presses.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/graphics/Image.h"
#include "game/level/gun/BaseWeapon.h"
#include "game/progression/arrows/Indicator.h"
#include "game/progression/arrows/Target.h"
#include "tests/game/level/Fight.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Vec2;
using Engine::Vec3;

/// Its one zombie stands far to the side.
std::string EmptyRange() {
    return LevelJson(SpawnJson("[18, 0, 2]"));
}

/// A wall that takes every shot.
std::string ShootingRange() {
    return LevelJson(SpawnJson("[18, 0, 2]") + R"(, {"tag": "FireRange", "position": [0, 1, 5],
        "components": {"BoxCollider": {"size": [6, 6, 0.1], "isTrigger": true}}})");
}

// The frame stepped at the end lets the game take in the press before the caller drags or counts
// shots.
void HoldScreen(Fight& fight) {
    fight.TapToPlay();
    fight.Press();
    fight.Step();
}

TEST(Look, FollowsTheDragAcrossYawZeroAndStopsAtTheWindow) {
    Fight fight(EmptyRange());
    HoldScreen(fight);
    const float pitch = fight.look->posY;
    // Drags turn the view by 0.06 degrees a pixel: 100 pixels give 6, and the next 300 to the left
    // take off 18, which ends at -12 on the other side of zero. A positive y lowers posY at the
    // same rate.
    fight.Drag({100, 100});
    EXPECT_NEAR(fight.Yaw(), 6, 0.01F);
    EXPECT_NEAR(fight.look->posY, pitch - 6, 0.01F);
    fight.Drag({-200, 0});
    fight.Drag({-100, 0});
    fight.Step(5);
    EXPECT_NEAR(fight.Yaw(), -12, 0.01F);

    // At that rate 4000 pixels would be 240 degrees, so both axes have to stop at their limits.
    // For posY, lookRangeDown is the low end and lookRangeUp the high one.
    fight.Drag({-4000, 4000});
    EXPECT_NEAR(fight.Yaw(), -fight.look->lookRangeLeftRight, 0.01F);
    EXPECT_EQ(fight.look->posY, fight.look->lookRangeDown);
    fight.Drag({5000, -5000});
    EXPECT_NEAR(fight.Yaw(), fight.look->lookRangeLeftRight, 0.01F);
    EXPECT_EQ(fight.look->posY, fight.look->lookRangeUp);
}

TEST(Look, StandsStillBeforeTheTapAndAfterDeathAndNeverJumps) {
    Fight fight(EmptyRange());
    fight.Press();
    fight.Step();
    fight.Drag({200, 0});
    EXPECT_NEAR(fight.Yaw(), 0, 0.01F);

    fight.TapToPlay();
    fight.Drag({50, 0});
    // These 3 degrees are the last 50 pixels alone. The 200 dragged before play began must not be
    // made up for afterwards, which would show as 15.
    EXPECT_NEAR(fight.Yaw(), 3, 0.01F);

    fight.game->PlayerHealth()->TakeDamage(150);
    // The first hit already leaves 100 - 150 = -50. The second must change nothing, or health
    // would fall to -200 and the death might be counted twice.
    fight.game->PlayerHealth()->TakeDamage(150);
    fight.Drag({50, 0});
    EXPECT_NEAR(fight.Yaw(), 3, 0.01F);
    EXPECT_EQ(fight.Health(), -50);
    EXPECT_EQ(fight.deaths, 1);
}

TEST(Gun, FiresOnlyAtATargetAndNotThroughTheInterface) {
    Fight idle(EmptyRange());
    HoldScreen(idle);
    idle.Run(1);
    EXPECT_EQ(idle.gun->currentAmmo, Fight::kCapacity);

    // The finger stays down from HoldScreen on. With the panel up, a target in front is not enough
    // to fire; once the panel is destroyed, the same press fires two rounds in 0.4 seconds.
    const auto panel = idle.world.Spawn(R"({"components": {"Canvas": {}, "Image": {"blocksTouches": true}}})");
    idle.world.Spawn(
        R"({"tag": "FireRange", "position": [0, 1, 5], "components": {"BoxCollider": {"size": [6, 6, 1]}}})");
    idle.Run(1);
    EXPECT_EQ(idle.gun->currentAmmo, Fight::kCapacity);
    panel->Destroy();
    idle.Run(0.4);
    EXPECT_EQ(idle.gun->currentAmmo, Fight::kCapacity - 2);
}

TEST(Gun, EveryKindOfEmptyReloadFillsTheMagazineAndClearsBothFlags) {
    // One row holds the weapon fields to override, the animator flag the reload must raise, the
    // handler that ends it and how many calls of that handler fill the magazine.
    struct Case {
        const char* changes;
        const char* flag;
        void (WeaponManager::*event)();
        int events;
        /// The loop of shells plays one pass more, which finds the magazine full and ends it.
        bool endsAPassLater = false;
    };
    for (const Case& reload : {Case{"", "EmptyReload", &WeaponManager::EndReload, 1},
                               Case{R"("BaseWeapon.singleShotWeapon": true)", "Reload", &WeaponManager::EndReload, 1},
                               Case{"", "EmptyReload", &WeaponManager::RevolverReload, 1},
                               Case{"", "EmptyReload", &WeaponManager::ShotgunReload, Fight::kCapacity, true}}) {
        Fight fight(ShootingRange(), reload.changes);
        const auto animator = fight.gun->currentWeapon->GetComponent<Engine::Animator>();
        HoldScreen(fight);
        ASSERT_TRUE(fight.RunUntil([&] { return fight.gun->currentAmmo == 0; }));
        EXPECT_TRUE(animator->GetBool("Fire2"));
        // Fire2 is checked in the frame that empties the magazine, the reload's own flag one frame
        // later.
        fight.Step();
        EXPECT_TRUE(animator->GetBool(reload.flag));

        // The handlers are called through the member pointer, so the test need not wait for the
        // animation. ShotgunReload takes kCapacity calls to fill the magazine, and reload must
        // stay set until the last of them.
        for (int event = 0; event < reload.events; ++event) {
            EXPECT_TRUE(fight.gun->reload);
            (*fight.gun.*reload.event)();
        }
        EXPECT_EQ(fight.gun->currentAmmo, Fight::kCapacity);
        EXPECT_FALSE(fight.gun->reload);
        // After the last shell the gun is free while the animator's flag is still up. The extra
        // call has to lower the flag without loading a round above the capacity.
        if (reload.endsAPassLater) {
            EXPECT_TRUE(animator->GetBool(reload.flag));
            (*fight.gun.*reload.event)();
            EXPECT_EQ(fight.gun->currentAmmo, Fight::kCapacity);
        }
        EXPECT_FALSE(fight.gun->reload || animator->GetBool("Reload") || animator->GetBool("EmptyReload"));
    }
}

TEST(Gun, FollowsItsStats) {
    Fight fight(ShootingRange());
    fight.stats->reloadStat->UpdateBaseValue(2);
    // A capacity of 1.9 counts as one whole round, so a single shot empties the magazine.
    fight.stats->ammoCapacityStat->UpdateBaseValue(1.9F);
    EXPECT_EQ(fight.gun->currentAmmo, 1);
    HoldScreen(fight);
    fight.Release();
    // A reload of 2 seconds is unfinished after 1.9 and over by 2.3. The finger is up, so the new
    // round is still there to be counted.
    fight.Run(1.9);
    EXPECT_EQ(fight.gun->currentAmmo, 0);
    fight.Run(0.4);
    EXPECT_EQ(fight.gun->currentAmmo, 1);
}

TEST(Gun, SaysWhileItIsBeingSwapped) {
    Fight fight(ShootingRange());
    auto& swapping = Fight::Channel<Channels::BoolReturnEventChannelSO>("Player#SwappingRequest");
    ASSERT_TRUE(fight.RunUntil([&] { return fight.gun->weaponAvailability; }, 1));
    // Raise returns the answer to the request: false while the gun is ready, true during the swap
    // and false again once the new gun is in.
    EXPECT_FALSE(swapping.Raise());
    Fight::Channel<Channels::WeaponTypeEventChannelSO>("Player#WeaponEquipped").Raise({}, false, false, false, "");
    fight.Step(2);
    EXPECT_TRUE(swapping.Raise());
    EXPECT_TRUE(fight.RunUntil([&] { return !swapping.Raise(); }, 1));
}

TEST(Gun, ASwapInTheMiddleOfAReloadLeavesAGunThatFires) {
    Fight fight(ShootingRange());
    HoldScreen(fight);
    ASSERT_TRUE(fight.RunUntil([&] { return fight.gun->reload; }));
    const auto old = fight.gun->currentWeapon;
    Fight::Channel<Channels::WeaponTypeEventChannelSO>("Player#WeaponEquipped").Raise({}, false, false, false, "");
    fight.Step(2);
    EXPECT_FALSE(fight.gun->weaponAvailability);
    // The reference reads as false once the old weapon is destroyed. The finger is still down, so
    // the new gun must fire without another press.
    ASSERT_TRUE(fight.RunUntil([&] { return !old; }, 1));
    EXPECT_TRUE(fight.RunUntil([&] { return fight.gun->fire; }, 1));
}

TEST(Arrows, EachTargetKeepsItsOwnAndTheyFollowTheScreensSize) {
    // The first zombie is straight ahead and in view, the second off to the right, the third
    // behind and to the left.
    Fight fight(LevelJson(SpawnJson("[0, 0, 10]") + "," + SpawnJson("[10, 0, 3]") + "," + SpawnJson("[-3, 0, -8]")));
    fight.TapToPlay();
    fight.Step();
    const auto zombies = fight.LiveZombies();
    // The indicator is read afresh on each call, so the same index gives an empty reference once
    // the target has let its arrow go.
    const auto arrowOf = [&](int index) { return zombies.at(index)->GetComponent<Target>()->indicator; };
    EXPECT_NE(arrowOf(0), arrowOf(1));
    EXPECT_FALSE(arrowOf(0)->Active());
    ASSERT_TRUE(arrowOf(1)->Active() && arrowOf(2)->Active());
    // The rig's arrows stand at 0.82 of the way from the centre to the edge.
    EXPECT_NEAR(arrowOf(1)->Owner().Position().x, 270 * 1.82F, 0.5F);
    // Half the width is 270, so the right arrow stands at 270 + 221.4 = 491.4 and the left one at
    // 270 - 221.4 = 48.6.
    EXPECT_NEAR(arrowOf(2)->Owner().Position().x, 270 * 0.18F, 0.5F);

    Engine::Slot<Engine::Screen>().SetSize({600, 1000});
    fight.Step(2);
    EXPECT_NEAR(arrowOf(1)->Owner().Position().x, 300 * 1.82F, 0.5F);

    // Held separately because arrowOf(1) is empty after the death, and the arrow itself must be
    // seen to be inactive and unbound.
    const auto freed = arrowOf(1);
    zombies[1]->health = 0;
    fight.Step();
    EXPECT_FALSE(freed->Active() || freed->isBound || arrowOf(1));
}

TEST(Arrows, WearTheirTargetsSpriteAndColourAndHideWithTheLayerStillBound) {
    Fight fight(EmptyRange());
    fight.TapToPlay();
    const auto marked = fight.world.Spawn(R"({"position": [-10, 0, 3],
        "components": {"Target": {"targetSprite": "player/Marker.svg", "targetColor": "#20ff40"}}})");
    fight.Step();
    const auto target = marked->GetComponent<Target>();
    const auto arrow = target->indicator;
    ASSERT_TRUE(arrow && arrow->Active());
    const auto fill = arrow->Owner().Find("Fill")->GetComponent<Engine::Image>();
    EXPECT_EQ(fill->GetSprite(), target->TargetSprite());
    EXPECT_EQ(fill->GetColor(), target->TargetColor());
    const Vec3 placed = arrow->Owner().Position();

    // The layer hides them by its scale alone: each stays active and bound, and is drawn at no size.
    auto& status = Fight::Channel<Channels::BoolEventChannelSO>("Level#IndicatorStatus");
    status.Raise(false);
    fight.Step(2);
    EXPECT_TRUE(arrow->Active() && arrow->isBound);
    EXPECT_EQ(target->indicator, arrow);
    EXPECT_EQ(arrow->Owner().WorldPose().scale.x, 0);

    // Shown again, it is back in its place before the frame is drawn.
    status.Raise(true);
    fight.Step();
    EXPECT_TRUE(arrow->Active());
    EXPECT_LT(glm::distance(arrow->Owner().Position(), placed), 0.5F);
}

TEST(Arrows, StayHiddenWhileAnyOfTheBodyIsInView) {
    // Near and to the left, as when one attacks from the side: the middle of its body is beyond the screen's edge,
    // its shoulder and arm are on it. Further round, none of it is.
    Fight fight(LevelJson(SpawnJson("[-0.75, 0, 1.5]") + "," + SpawnJson("[-1.3, 0, 1.2]")));
    fight.TapToPlay();
    fight.Step();
    const auto zombies = fight.LiveZombies();
    ASSERT_EQ(zombies.size(), 2U);
    const auto camera = Engine::Camera::Main();
    const auto middle = [&](int index) {
        return camera->WorldToScreenPoint(zombies.at(index)->Owner().Position() + Vec3(0, 1, 0));
    };
    // Makes sure the case is the intended one: a point one unit above the zombie's position is
    // left of the screen, so an arrow that went by that point alone would show.
    ASSERT_LT(middle(0).x, 0);
    EXPECT_FALSE(zombies[0]->GetComponent<Target>()->indicator->Active());
    EXPECT_TRUE(zombies[1]->GetComponent<Target>()->indicator->Active());
}

}  // namespace
}  // namespace Testing
