/*
 * Turns shots and blasts into damage on one limb and on the zombie that owns it. `TakeDamage` only
 * lowers the two healths; `GetHit` or the next `OnUpdate` then acts on a limb that has none left,
 * and `dismemberment` makes sure that its loose piece is released once, whichever comes first.
 * Blasts skip the roll: the trigger callbacks end in `BlowUp`, which zeroes both healths and runs
 * the tearing and the death at once.
 */
#include "game/level/zombies/Limb.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "game/level/props/Debris.h"
#include "game/level/zombies/GetStomachHealth.h"
#include "game/level/zombies/HealthScaling.h"
#include "game/level/zombies/Zombie.h"
#include "game/shared/Checks.h"
#include "game/shared/Tags.h"

namespace Game {
namespace {

constexpr Engine::Color kBestRollColor{1, 0.92156863F, 0.015686275F, 1};
constexpr int kPercent = 100;
/// Remote data sets the spread: however wild it is, the roll stays far from overflowing.
constexpr int kWidestSpread = 10'000;

}  // namespace

void Limb::Describe(Engine::Fields<Limb>& fields) {
    fields.Add("limbTemplate", &Limb::_limbTemplate);
    fields.Add("bloodTemplate", &Limb::_bloodTemplate);
    fields.Add("damagePercentage", &Limb::damagePercentage);
    fields.Add("damageParameter", &Limb::damageParameter);
    fields.Add("limbMeshGO", &Limb::_limbMeshGO);
    fields.Add("limbHealth", &Limb::limbHealth);
    fields.Add("limpType", &Limb::limpType);
}

void Limb::OnCreate() {
    _zombie = Owner().GetComponentInParent<Zombie>();
}

void Limb::OnUpdate() {
    if (limbHealth <= 0) TearOff();
}

// Scales the current value in place, so a second call would compound: 100 at 10 percent and level
// index 20 becomes 120, then 144.
void Limb::RecalculateLimbHealth() {
    if (_zombie) limbHealth = ScaledHealth(limbHealth, _zombie->healthMultiplier, Zombie::LevelIndex());
}

// With a damage of 40, a centre of 100 and a spread of 20, the roll lies between 80 and 120, so
// the hit takes 32 to 48. At a spread of 0 every roll is the best one, and every number gets the
// special colour.
void Limb::TakeDamage(int damage, const Engine::RaycastHit& hitPoint) {
    if (!_zombie->isAlive) return;
    const int spread = std::clamp(damageParameter, 0, kWidestSpread);
    const int best = damagePercentage + spread;
    const int roll = Engine::RandomRange(damagePercentage - spread, best + 1);
    currentDamage = static_cast<int>(std::int64_t{damage} * roll / kPercent);
    _zombie->health -= currentDamage;
    limbHealth -= currentDamage;
    _zombie->HitText(currentDamage, hitPoint.point, roll == best ? kBestRollColor : Engine::kWhite);
}

void Limb::GetHit() {
    if (limbHealth > 0) return;
    // Has to be read before `TearOff`, which sets `dismemberment`. It is false if an update has
    // already torn the limb off, and then there is no gush or push.
    const bool tearsNow = _limbTemplate && !dismemberment;
    TearOff();
    if (!tearsNow) return;
    if (_bloodTemplate) {
        _bloodTemplate->Instantiate(Owner().Position(), Owner().Rotation(), _limbTemplate->Parent())
            ->DestroyAfter(Debris::kSeconds);
    }
    _limbTemplate->GetComponent<Engine::Rigidbody>()->AddForce(AddForceToLimb(), Engine::ForceMode::Impulse);
}

Engine::Vec3 Limb::AddForceToLimb() {
    return {Engine::RandomRange(-1.0F, 1.0F), 0, Engine::RandomRange(-1.0F, 1.0F)};
}

void Limb::TearOff() {
    if (_limbTemplate && !std::exchange(dismemberment, true)) {
        if (_zombie) _zombie->NoteTornOff(*this);
        Debris::Release(*_limbTemplate);
        GetComponent<Engine::Collider>()->SetEnabled(false);
    }
    // Runs even when there is no loose piece, and again on every update while the health is used
    // up.
    if (_limbMeshGO) _limbMeshGO->SetActive(false);
}

void Limb::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().HasTag(Tags::kExplosive)) {
        BlowUp();
    } else {
        OnTriggerStay(other);
    }
}

// Needed besides the enter callback because the stomach may burst while the limb is already inside
// the area. Explosive zombies ignore the area, but not an object tagged `kExplosive`.
void Limb::OnTriggerStay(Engine::Collider& other) {
    if (!other.Owner().HasTag(Tags::kExplosionArea) || _zombie->isExplosive) return;
    const auto stomach = other.GetComponent<GetStomachHealth>();
    if (stomach && stomach->stomachHealth <= 0) BlowUp();
}

// The healths go to zero first because `GetHit` and `Zombie::Death` do nothing while any is left.
// Several limbs caught in one blast still make one death, since `Death` returns once `isAlive` is
// false.
void Limb::BlowUp() {
    _zombie->health = 0;
    limbHealth = 0;
    GetHit();
    _zombie->Death();
}

void Limb::Check(const Engine::Reader& reader) {
    Checks::NeedsTag(Owner(), Tags::kEnemy, reader);
    Checks::Needs<Engine::Collider>(Owner(), reader);
    if (!_limbTemplate) return;
    Checks::Needs<Engine::Rigidbody>(*_limbTemplate, reader);
    // A `LoosePiece` does its work when enabled, so one that started active would take the meshes
    // off a whole body.
    if (_limbTemplate->ActiveSelf()) reader.At("limbTemplate").Fail("must start inactive");
}

}  // namespace Game
