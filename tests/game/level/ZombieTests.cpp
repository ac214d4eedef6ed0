/*
 * Puts zombies, a barrel or a boss into small levels, harms them and checks what follows: damage
 * numbers, markers, lost limbs, deaths, blasts and the boss's route. Harm comes in by a shot
 * through the Fight, by a direct call on a Limb, or by writing a health field, which the limb acts
 * on in a later frame. Positions are chosen so that distance decides who is hit, and bystanders
 * keep a level from being cleared by the first kill.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/text/WorldText.h"
#include "game/level/feedback/DynamicCrosshair.h"
#include "game/level/zombies/BrokenHelmet.h"
#include "game/level/zombies/HealthScaling.h"
#include "game/level/zombies/SlendermanPatrol.h"
#include "tests/game/level/Fight.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Vec3;

// The name may be a path, such as ArmR/Forearm. It must exist below the zombie, because the object
// found is used at once.
Engine::Ref<Limb> LimbOf(const Zombie& zombie, std::string_view name) {
    return zombie.Owner().Find(name)->GetComponent<Limb>();
}

// Makes a spawn point that draws on a single kind of special zombie: the kind Helmeted becomes the
// asset standins/Helmeted. Doubled braces are literal ones for fmt.
std::string SpecialJson(std::string_view position, std::string_view kind) {
    return SpawnJson(position, fmt::format(R"("_spawnPointType": "SpecialZombie", "_zombiesSO": {{
        "specialZombies": ["standins/{}"], "walkerSpeed": 1, "runnerSpeed": 2}})",
                                           kind));
}

TEST(Limbs, AHitRollsWithinItsSpreadAndTheBestRollIsYellow) {
    Fight fight(LevelJson(SpawnJson("[0, 0, 6]")));
    const auto zombie = fight.LiveZombies().at(0);
    const auto body = LimbOf(*zombie, "Body");
    EXPECT_GT(body->damageParameter, 0) << "the remote-tuned spread was not applied";
    // Sets a spread of 2, so that a hit of 100 rolls a whole number from 98 to 102.
    body->SetupDamageTaken(2);

    std::set<int> dealt;
    for (int hit = 0; hit < 100; ++hit) {
        // Health is refilled before each hit, so that no hit kills and the loss can be read off
        // exactly: a roll of 98 leaves 902, on the limb as on the zombie.
        zombie->health = body->limbHealth = 1000;
        body->TakeDamage(100, {});
        dealt.insert(body->currentDamage);
        EXPECT_EQ(zombie->health, 1000 - body->currentDamage);
        EXPECT_EQ(body->limbHealth, zombie->health);
    }
    // The set is sorted and holds each value once. If the rolls are even, a hundred of them miss a
    // given one of the five values with a chance of about 0.8 to the power of 100, which is next
    // to nothing.
    EXPECT_THAT(dealt, testing::ElementsAre(98, 99, 100, 101, 102));
    for (const auto& number : Engine::Slot<Engine::Scenes>().FindAll<Engine::Text>()) {
        // Compares two conditions: a number is white exactly when it is not 102. A white 102
        // fails, and so does any other number in colour.
        EXPECT_EQ(number->GetColor() == Engine::kWhite, number->GetText() != "102");
    }
    fight.Run(0.6);
    EXPECT_THAT(Engine::Slot<Engine::Scenes>().FindAll<Engine::Text>(), testing::IsEmpty());
}

TEST(Limbs, ANumberTakenAgainOnItsWayFloatsFromItsNewHitForItsWholeTime) {
    Fight fight(LevelJson(SpawnJson("[0, 0, 6]")));
    const auto zombie = fight.LiveZombies().at(0);
    const Vec3 first{-3, 1, 6};
    const Vec3 second{3, 1, 6};
    zombie->HitText(1, first, Engine::kWhite);
    const auto shown = Engine::Slot<Engine::Scenes>().FindAll<Engine::Text>();
    ASSERT_EQ(shown.size(), 1);
    // Kept as a reference to this one text, to recognise it when the pool hands it out again.
    const Engine::Ref<Engine::Text> number = shown.front();
    fight.Run(0.2);
    // Quick fire goes round the pool while the first number still rises.
    for (int hit = 0; hit < 100 && number->GetText() != "2"; ++hit) zombie->HitText(2, second, Engine::kWhite);
    ASSERT_EQ(number->GetText(), "2");
    // The two hits are 6 apart in x. A motion left over from the first would pull the number away
    // from the second, and an end left over from it would hide the number too early; both are
    // looked for in each frame.
    for (int frame = 0; frame < 14; ++frame) {
        fight.Step();
        EXPECT_LT(glm::distance(number->Owner().Position(), second), 1) << "frame " << frame;
        EXPECT_TRUE(number->IsActiveAndEnabled()) << "frame " << frame;
    }
}

TEST(Limbs, AHitShowsItsNumberAndTheHitMarkerAndAKillTheKillMarker) {
    Fight fight(LevelJson(SpawnJson("[0, 0, 6]")));
    const auto zombie = fight.LiveZombies().at(0);
    Engine::SceneObject& crosshair = fight.game->DynamicCrosshair()->Owner();
    const auto shown = [&crosshair](std::string_view marker) { return crosshair.Find(marker)->IsActive(); };
    // Aims for at most 90 frames and returns whether the condition was met, so that a marker that
    // stays hidden fails the assertion instead of hanging the test.
    const auto aimUntil = [&](const auto& done) {
        for (int frame = 0; frame < 90 && !done(); ++frame) fight.AimAt(fight.ChestOf(*zombie));
        return done();
    };
    fight.TapToPlay();
    fight.Press();
    ASSERT_TRUE(aimUntil([&] { return shown("Hit Marker"); }));
    EXPECT_THAT(Engine::Slot<Engine::Scenes>().FindAll<Engine::Text>(), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(shown("Kill Marker"));

    // With 1 health left, the next hit to land is the one that kills.
    zombie->health = 1;
    ASSERT_TRUE(aimUntil([&] { return !zombie->isAlive; }));
    EXPECT_TRUE(shown("Kill Marker"));
}

TEST(Limbs, InQuickFireEachNewNumberIsDrawnOverThoseStillRisingAndOverTheMarkers) {
    Fight fight(LevelJson(SpawnJson("[0, 0, 6]")));
    const auto zombie = fight.LiveZombies().at(0);
    // Bound once before any hit and read after each, so it must refer to the live list. The order
    // of the list is the order of drawing.
    const auto& drawn = Engine::Slot<Engine::Interface>().WorldTexts();
    // More hits than the pool holds within a number's rise, so that numbers still rising are taken again.
    for (int damage = 1; damage <= 40; ++damage) {
        zombie->HitText(damage, Fight::ChestOf(*zombie), Engine::kWhite);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.back()->GetText(), std::to_string(damage)) << "the last drawn is on top";
        // One step for five hits: the 40 hits take only 8 frames, which keeps many numbers rising
        // at once.
        if (damage % 5 == 0) fight.Step();
    }
    // The texts in the world are drawn over the canvases of a negative order.
    EXPECT_LT(fight.game->DynamicCrosshair()->Owner().GetComponentInParent<Engine::Canvas>()->SortOrder(), 0);
}

TEST(Limbs, HealthGrowsEveryTenLevels) {
    EXPECT_EQ(ScaledHealth(100, 10, 9), 100);
    EXPECT_EQ(ScaledHealth(100, 10, 10), 110);
    // Level 25 holds two full tens, and each drops its fraction: 35 becomes 38, then 41. A single
    // growth by 21% would give 42.
    EXPECT_EQ(ScaledHealth(35, 10, 25), 41);
    // A huge multiplier and level must not overflow into a health that is lower than the base or
    // negative.
    EXPECT_GT(ScaledHealth(100, 1e30F, 2'000'000'000), 100);

    // The last argument is the level played, and the zombie must spawn with health scaled for it.
    // Its limbs start from the same figure.
    const Fight fight(LevelJson(SpawnJson("[0, 0, 6]")), "", 25);
    const auto zombie = fight.LiveZombies().at(0);
    EXPECT_EQ(zombie->health, ScaledHealth(100, zombie->healthMultiplier, 25));
    EXPECT_EQ(LimbOf(*zombie, "Head")->limbHealth, zombie->health);
}

TEST(Limbs, AZombieThatLosesALegCrawls) {
    Fight fight(LevelJson(SpawnJson("[0, 0, 6]")));
    const auto zombie = fight.LiveZombies().at(0);
    // Looked up before the shots, while the piece is still below the zombie. Once off, it is
    // outside that tree, and a search from the zombie would no longer find it.
    const auto piece = zombie->Owner().Find("Loose Leg");
    fight.TapToPlay();
    for (int shot = 0; shot < 2; ++shot) fight.Shoot({0, 0.45F, 6});
    fight.Step(2);

    EXPECT_TRUE(piece->IsActive() && !piece->IsWithin(zombie->Owner()));
    EXPECT_FALSE(zombie->Owner().Find("Worn Leg")->IsActive() || zombie->Owner().Find("Fire Range")->IsActive());
    EXPECT_TRUE(zombie->GetComponent<Engine::Animator>()->GetBool("DismemberWalk"));
    EXPECT_EQ(zombie->GetComponent<Engine::NavMeshAgent>()->speed, 0.2F);
}

TEST(Limbs, OnlyALegThatComesOffMakesAZombieCrawl) {
    Fight fight(LevelJson(SpawnJson("[0, 0, 9]", R"("_zombiesSO": "zombies/Catalogue")")));
    const auto zombie = fight.LiveZombies().at(0);
    fight.TapToPlay();
    // Writing zero is enough: the limb notices it by itself within the two steps. The arm goes
    // first, so that the crawl flag can be seen to stay off before the leg sets it.
    LimbOf(*zombie, "ArmR/Forearm")->limbHealth = 0;
    fight.Step(2);
    EXPECT_TRUE(LimbOf(*zombie, "ArmR/Forearm")->dismemberment);
    EXPECT_FALSE(zombie->legDismemberment);
    EXPECT_TRUE(zombie->Owner().Find("Fire Range")->IsActive());

    LimbOf(*zombie, "LegL/Calf")->limbHealth = 0;
    fight.Step(2);
    EXPECT_TRUE(zombie->legDismemberment);
    EXPECT_FALSE(zombie->Owner().Find("Fire Range")->IsActive());
}

TEST(Zombies, ManyRaysCostOneCartridgeAndADeathCountsOnce) {
    // Eight rays leave the gun at each shot. The zombie at x = 9 is out of the line of fire and
    // keeps the stage from being cleared.
    Fight fight(LevelJson(SpawnJson("[0, 0, 6]") + "," + SpawnJson("[9, 0, 6]")), R"("BaseWeapon.bulletsAtOnce": 8)");
    const auto zombie = fight.LiveZombies().at(0);
    const auto body = LimbOf(*zombie, "Body")->GetComponent<Engine::Rigidbody>();
    fight.TapToPlay();
    fight.Shoot(fight.ChestOf(*zombie));
    fight.Step();
    EXPECT_FALSE(zombie->isAlive || body->IsKinematic());
    // Shoots the body of a zombie that is already dead. The count must stay at 1, down from 2 for
    // the first shot alone.
    fight.Shoot(fight.ChestOf(*zombie));
    fight.Run(2.8);
    EXPECT_EQ(fight.gun->currentAmmo, Fight::kCapacity - 1);
    EXPECT_EQ(fight.game->killCountForNextStage[0], 1);
    // A reference turns false once its object is destroyed. The body is still there 2.8 seconds
    // after the second shot and gone 0.4 seconds later.
    EXPECT_TRUE(zombie);
    fight.Run(0.4);
    EXPECT_FALSE(zombie);
}

TEST(Blasts, ABarrelKillsWhatItTouchesAndExplodesOnce) {
    // Two zombies stand about 1.4 from the barrel and the third about 7.1, so the blast should
    // take two of three and leave a count of 1. Four rays strike the barrel in one shot, yet it
    // may explode only once.
    Fight fight(LevelJson(R"({"template": "standins/Barrel", "position": [0, 0, 6]},)" + SpawnJson("[1, 0, 7]") + "," +
                          SpawnJson("[-1, 0, 7]") + "," + SpawnJson("[7, 0, 7]")),
                R"("BaseWeapon.bulletsAtOnce": 4)");
    EXPECT_EQ(fight.LiveZombies().size(), 3U);
    const auto barrel = Engine::FindWithTag(Tags::kExplosive);
    const auto drum = barrel->Find("Drum")->GetComponent<Engine::Rigidbody>();
    fight.Shoot({0, 0.5F, 6});
    fight.Step(3);
    EXPECT_EQ(fight.game->killCountForNextStage[0], 1);
    // One push of 400 N for one step, less its fall-off, and a tenth of a second of gravity.
    EXPECT_THAT(drum->Velocity().y, testing::AllOf(testing::Gt(3), testing::Lt(8)));
    fight.Run(2.2);
    EXPECT_FALSE(barrel || drum);
}

TEST(Blasts, AStomachKillsItsZombieAndThoseNearItThatAreNotExplosive) {
    // The second and third zombies are equally far from the blast, 1.5 to either side. So it is
    // the kind that spares the second, while the fourth is spared by its distance of 8.
    Fight fight(LevelJson(SpecialJson("[0, 0, 6]", "Explosive") + "," + SpecialJson("[1.5, 0, 6]", "Explosive") + "," +
                          SpawnJson("[-1.5, 0, 6]") + "," + SpawnJson("[8, 0, 6]")));
    const auto zombies = fight.LiveZombies();
    fight.Shoot(fight.ChestOf(*zombies.at(0)));
    fight.Run(1.5);
    EXPECT_THAT(fight.LiveZombies(), testing::ElementsAre(zombies[1], zombies[3]));
    EXPECT_EQ(fight.game->killCountForNextStage[0], 2);
}

TEST(Helmets, FlyOffTwoFramesAfterAHitAndGoWithTheLevelAsAllPiecesDo) {
    Fight fight(LevelJson(SpecialJson("[0, 0, 6]", "Helmeted")));
    // Counted before anything breaks off. The helmet and the leg leave the zombie, so an equal
    // count after the reload shows that loose pieces go with the old level too.
    const std::size_t objects = Engine::Slot<Engine::Scenes>().ObjectCount();
    const auto zombie = fight.LiveZombies().at(0);
    const auto helmet = zombie->GetComponent<BrokenHelmet>();
    LimbOf(*zombie, "Head")->TakeDamage(15, {});
    fight.Step();
    EXPECT_FALSE(helmet->IsBroken());
    fight.Step();
    EXPECT_TRUE(helmet->IsBroken());

    // Here GetHit is called directly, so the leg comes off without waiting for the limb to notice
    // its health.
    LimbOf(*zombie, "Leg")->limbHealth = 0;
    LimbOf(*zombie, "Leg")->GetHit();
    fight.levels->LoadLevel();
    fight.Run(0.4);
    EXPECT_EQ(Engine::Slot<Engine::Scenes>().ObjectCount(), objects);
}

TEST(PatrollingBoss, VisitsItsTracksFromTheSecondOnAndThenHunts) {
    // The tracks are further objects of the level, joined on after the spawn point; their order
    // here is the order of the route. The first, at z = 25, is not waited for.
    Fight fight(LevelJson(SpawnJson("[0, 0, 16]", R"("_spawnPointType": "Boss", "_bossType": "SlenderMan")") + R"(,
        {"tag": "Track", "position": [0, 0, 25]}, {"tag": "Track", "position": [-5, 0, 12]},
        {"tag": "Track", "position": [5, 0, 12]})"));
    const auto boss = fight.LiveZombies().at(0);
    fight.TapToPlay();
    for (const Vec3& track : {Vec3(-5, 0, 12), Vec3(5, 0, 12)}) {
        // The tracks are awaited one after the other, so the boss must come to (-5, 12) before its
        // visit to (5, 12) counts. At both it must still be on patrol.
        EXPECT_TRUE(fight.RunUntil([&] { return glm::distance(boss->Owner().Position(), track) < 1.8F; }));
        EXPECT_TRUE(boss->GetComponent<SlendermanPatrol>()->IsPatrolling());
    }
    // With the route done, the boss has to come for the player, and lost health is the proof.
    EXPECT_TRUE(fight.RunUntil([&] { return fight.Health() < 100; }));
}

}  // namespace
}  // namespace Testing
