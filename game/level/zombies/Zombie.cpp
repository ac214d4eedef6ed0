/*
 * Runs a zombie from its creation to the removal of its corpse. `OnCreate` gathers what it needs,
 * `OnStart` scales its health and picks its pace, and each update then chases or attacks the
 * player. Damage comes from its limbs, which lower `health` directly and report when they are torn
 * off; `Death` acts on the result once, whether an update or a blast calls it. `zombieStage` links
 * it to the run: it decides when the zombie may chase and which kill count its death lowers.
 */
#include "game/level/zombies/Zombie.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BodySolver.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/text/Text.h"
#include "game/level/configs/EachLevelEnemyHealthMultiplierConfig.h"
#include "game/level/feedback/DynamicCrosshair.h"
#include "game/level/player/CharacterMovement.h"
#include "game/level/player/PlayerHealth.h"
#include "game/level/run/Gun.h"
#include "game/level/run/Level.h"
#include "game/level/zombies/HealthScaling.h"
#include "game/level/zombies/Limb.h"
#include "game/level/zombies/LoosePiece.h"
#include "game/level/zombies/SlendermanPatrol.h"
#include "game/level/zombies/Topple.h"
#include "game/level/zombies/ZombieAnimation.h"
#include "game/level/zombies/ZombieDissolvingControler.h"
#include "game/progression/arrows/Target.h"
#include "game/shared/Checks.h"
#include "game/shared/Tags.h"
#include "game/shared/audio/SoundManager.h"

namespace Game {
namespace {

using namespace ZombieAnimation;

constexpr float kCrawlSpeed = 0.2F;
constexpr float kSlowestGait = 0.8F;
constexpr float kFastestGait = 1.3F;
constexpr double kCorpseSeconds = 3;

constexpr float kHitTextSeconds = 0.5F;
// The corners of the box, about the point that was hit, into which a damage number floats.
constexpr Engine::Vec3 kHitTextLeast{-0.3F, 0.4F, 0.3F};
constexpr Engine::Vec3 kHitTextMost{0.3F, 0.4F, 0.6F};

// Takes its arguments by value because the routine goes on after `HitText` has returned and its
// locals are gone.
Engine::Routine FloatAway(Engine::Ref<Engine::SceneObject> number, Engine::Vec3 to) {
    Engine::Tween::Move(*number, to, kHitTextSeconds);
    co_await Engine::Seconds(kHitTextSeconds);
    number->SetActive(false);
}

// Lets `Death` switch off components that a zombie may not have.
template <class T>
void Disable(const Engine::Ref<T>& component) {
    if (component) component->SetEnabled(false);
}

}  // namespace

void Zombie::Describe(Engine::Fields<Zombie>& fields) {
    fields.Add("health", &Zombie::health);
    fields.Add("isExplosive", &Zombie::isExplosive);
    fields.Add("_zombieType", &Zombie::_zombieType);
    fields.Add("damage", &Zombie::_damage).Required();
    fields.Add("legs", &Zombie::_legs);
    fields.Add("fireRangeCollider", &Zombie::_fireRangeCollider).Required();
    fields.Add("limbMeshGO", &Zombie::_limbMeshGO);
    fields.Add("_zombieStartSound", &Zombie::_zombieStartSound);
    fields.Add("_zombieIdleSound", &Zombie::_zombieIdleSound);
    fields.Add("_zombieDeathtSound", &Zombie::_zombieDeathtSound);
    fields.Add("_zombieFootstepSound", &Zombie::_zombieFootstepSound);
    fields.Add("eachLevelEnemyHealthMultiplierConfig", &Zombie::_eachLevelEnemyHealthMultiplierConfig).Required();
    fields.Add("isDog", &Zombie::isDog);
    fields.Add("isSlenderman", &Zombie::isSlenderman);
    fields.Method("DamagePlayer", &Zombie::DamagePlayer);
    fields.Method("TriggerFootstepSound", &Zombie::TriggerFootstepSound);
}

// Without a keeper the index is 0, at which `ScaledHealth` adds nothing.
int Zombie::LevelIndex() {
    const auto levels = Tags::Find<LevelIndexKeeper>(Tags::kLevelController);
    return levels ? levels->LevelIndex() : 0;
}

// Not left until its start, because a shot can reach it in the frame in which it appears.
void Zombie::OnCreate() {
    _ragdollRigidbody = Owner().GetComponentsInChildren<Engine::Rigidbody>();
    // The search takes in the zombie's own object. Its main body is no part of the ragdoll and
    // must not be switched by `SetRagdoll`.
    std::erase(_ragdollRigidbody, GetComponent<Engine::Rigidbody>());
    // Inactive objects are included because loose pieces wait hidden until their limb is torn off.
    // They are listed here so that `DestroyZombiesBody` can remove them too.
    for (const auto& piece : Owner().GetComponentsInChildren<LoosePiece>(Engine::Search::IncludeInactive)) {
        _limbMeshGO.emplace_back(&piece->Owner());
    }
    _animator = GetComponent<Engine::Animator>();
    _navMeshAgent = GetComponent<Engine::NavMeshAgent>();
    _player = Tags::Find<CharacterMovement>(Tags::kPlayer);
    _gameManager = Tags::Find<LevelRun>(Tags::kGameController);
    _levelManager = Tags::Find<Level>(Tags::kLevelManager);
    // Comes last because `SetRagdoll` works on the animator and the bodies gathered above.
    DeactiveRagdoll();
}

void Zombie::OnStart() {
    SetupHealthMultiplier();
    SetSpeed();
    SetWalkAnimation();
}

void Zombie::OnUpdate() {
    if (!isAlive || IsDoomed()) return;
    LegDismemberment();
    Movement();
    // `Limb::TakeDamage` lowers the health without calling `Death`, so a zombie that was shot can
    // be found dead here.
    Death();
    StartSoundTriggerer();
}

// Keeps the multiplier as well as applying it, because `Limb::RecalculateLimbHealth` scales each
// limb by the same figure.
void Zombie::SetupHealthMultiplier() {
    const LevelEnemiesHealth& tuning = _eachLevelEnemyHealthMultiplierConfig->GetMultiplier(LevelIndex());
    healthMultiplier =
        _zombieType == ZombieType::Normal ? tuning.normalHealthMultiplier : tuning.specialHealthMultiplier;
    RecalculateHealth();
}

// A health of 200 at 25 percent and level index 25 gains two steps of 50 and becomes 300. Below
// index 10 it stays as it is. The result replaces the base, so this is meant to run once for each
// zombie.
void Zombie::RecalculateHealth() {
    health = ScaledHealth(health, healthMultiplier, LevelIndex());
}

// Zombies that do not shamble keep the speed set on their agent, as do all when there is no run to
// ask.
void Zombie::SetSpeed() const {
    if (!Shambles() || !_gameManager) return;
    const float base = isRunner ? _gameManager->runSpeed : _gameManager->walkSpeed;
    _navMeshAgent->speed = Engine::RandomRange(base - kSpeedSpread, base + kSpeedSpread);
}

void Zombie::SetWalkAnimation() const {
    if (!Shambles()) return;
    _animator->SetInteger(kGait, Engine::RandomRange(0, kGaitCount));
    _animator->SetFloat(kGaitSpeed, Engine::RandomRange(kSlowestGait, kFastestGait));
}

// The animator and the physics would fight over the same bones, so one is switched off as the
// other takes over.
void Zombie::SetRagdoll(bool on) const {
    _animator->SetEnabled(!on);
    for (const auto& body : _ragdollRigidbody) {
        if (!body) continue;
        body->SetUseGravity(on);
        body->SetKinematic(!on);
    }
}

// Acts on the first update after `NoteTornOff` has recorded the loss. From then on
// `legDismemberment` selects the crawling animations and speed.
void Zombie::LegDismemberment() {
    if (!Shambles() || !_aLegIsOff) return;
    legDismemberment = true;
    _fireRangeCollider->SetActive(false);
}

// A limb counts as a leg only if the data lists it in `_legs`; the loss of any other limb changes
// nothing here. One leg is enough.
void Zombie::NoteTornOff(const Limb& limb) {
    if (std::ranges::find(_legs, &limb, &Engine::Ref<Limb>::Get) != _legs.end()) _aLegIsOff = true;
}

// Slenderman is left out because `SlendermanPatrol` sets the destination of its agent, and two
// writers would overrule each other.
bool Zombie::MayChase() const {
    return isAlive && !isSlenderman && _navMeshAgent->Enabled() && _levelManager && _levelManager->levelStart &&
           _player->stage == zombieStage;
}

void Zombie::Movement() {
    const bool chases = MayChase();
    _animator->SetBool(kIdle, !chases);
    if (!chases) return;

    // Unlocks `StartSoundTriggerer`, so a zombie stays silent until it first gives chase.
    _isStartMovement = true;
    const Engine::Vec3 player = _player->Owner().Position();
    _navMeshAgent->SetDestination(player);
    if (glm::distance(Owner().Position(), player) <= _navMeshAgent->stoppingDistance) {
        StopIdleSound();
        AnimateAttack();
    } else {
        AnimateChase();
        // Replaces the speed drawn in `SetSpeed`, and is set again on each update of a crawling
        // chase.
        if (legDismemberment) _navMeshAgent->speed = kCrawlSpeed;
    }
}

// A crawler attacks with `kCrawlAttack` in place of `kAttack`. For the others the gait flag has to
// be cleared, since `AnimateChase` left it set.
void Zombie::AnimateAttack() const {
    _animator->SetBool(kAttack, !legDismemberment);
    if (legDismemberment) {
        _animator->SetBool(kCrawl, true);
        _animator->SetBool(kCrawlAttack, true);
    } else {
        _animator->SetBool(isRunner ? kRun : kWalk, false);
    }
    if (isDog) _animator->SetBool(kRun, false);
}

void Zombie::AnimateChase() const {
    _animator->SetBool(kAttack, false);
    if (legDismemberment) {
        _animator->SetBool(kWalk, false);
        _animator->SetBool(kRun, false);
        _animator->SetBool(kCrawl, true);
    } else {
        _animator->SetBool(isRunner ? kRun : kWalk, true);
    }
    // A dog runs whatever `isRunner` says, so `kRun` is set here and cleared in `AnimateAttack`
    // separately.
    if (isDog) _animator->SetBool(kRun, true);
}

void Zombie::StartSoundTriggerer() {
    // `_isStartMovement` becomes true only after `MayChase` has found a level manager, so it has
    // to be tested before `_levelManager` is dereferenced.
    if (_isStartSoundsTriggered || !_isStartMovement || !isAlive || !_levelManager->levelStart) return;
    _isStartSoundsTriggered = true;
    _isIdleSoundOn = true;
    PlaySound(*this, _zombieStartSound);
    PlaySound(*this, _zombieIdleSound);
}

void Zombie::StopIdleSound() {
    // The exchange stops the sound once, though `Movement` calls this on every update in reach of
    // the player. It does not start again, because `_isStartSoundsTriggered` stays set.
    if (std::exchange(_isIdleSoundOn, false)) StopSound(*this, _zombieIdleSound);
}

void Zombie::Death() {
    if (health > 0 || !isAlive) return;
    // Set before anything else, so that later calls return early and the kill is counted once.
    isAlive = false;
    _fireRangeCollider->SetActive(false);
    ActiveRagdoll();
    // The push has to follow `ActiveRagdoll`: a body that is still kinematic does not respond to
    // an impulse.
    if (const auto topple = GetComponent<Topple>()) topple->Push();
    Disable(GetComponent<Engine::BodySolver>());
    Disable(GetComponent<Target>());
    Disable(_navMeshAgent);

    // Only a zombie of the level now being run counts as a kill. `at` throws if `zombieStage` has
    // no count, so the stages of the spawn points must match those of the run.
    if (_gameManager && _gameManager->IsRunning(_levelManager)) {
        --_gameManager->killCountForNextStage.at(zombieStage);
        if (const auto crosshair = _gameManager->DynamicCrosshair()) crosshair->KillMarker();
    }
    StartRoutine(DestroyZombiesBody());
    StopIdleSound();
    PlaySound(*this, _zombieDeathtSound);
}

Engine::Routine Zombie::DestroyZombiesBody() const {
    if (const auto dissolver = GetComponent<ZombieDissolvingControler>()) dissolver->TriggerDissolve();
    co_await Engine::Seconds(kCorpseSeconds);
    Owner().Destroy();
    // The list holds the objects named in the data and the loose pieces added in `OnCreate`. An
    // entry may be empty by now, hence the test.
    for (const auto& piece : _limbMeshGO) {
        if (piece) piece->Destroy();
    }
}

void Zombie::HitText(int damage, const Engine::Vec3& point, const Engine::Color& textColor) const {
    const auto gun = GunInHand::Instance();
    const auto number = gun ? gun->GetPooledHitText(0) : nullptr;
    // The number is only for show: `Limb::TakeDamage` has already taken the damage, so a hit
    // without a gun or a free number still counts.
    if (!number) return;
    // It may still be on its way from an earlier hit.
    Engine::Tween::KillAll(*number);
    number->SetActive(false);

    number->SetPosition(point);
    const auto text = number->GetComponentInChildren<Engine::Text>();
    text->SetNumber(damage);
    text->SetColor(textColor);
    number->SetActive(true);
    number->LookAt(_player->Owner().Position());
    // For a hit at (2, 1, 5) the number ends at x 1.7 to 2.3, y 1.4 and z 5.3 to 5.6. The offsets
    // follow the world's axes, not the zombie's.
    const Engine::Vec3 drift{Engine::RandomRange(kHitTextLeast.x, kHitTextMost.x), kHitTextMost.y,
                             Engine::RandomRange(kHitTextLeast.z, kHitTextMost.z)};
    Engine::StartRoutine(FloatAway(number, point + drift), number.Get());
}

void Zombie::DamagePlayer() const {
    if (_gameManager && _gameManager->IsRunning(_levelManager)) _gameManager->PlayerHealth()->TakeDamage(_damage);
}

void Zombie::TriggerFootstepSound() const {
    PlaySound(*this, _zombieFootstepSound);
}

void Zombie::Check(const Engine::Reader& reader) {
    using Kind = Engine::ParameterKind;
    Checks::Needs<Engine::NavMeshAgent>(Owner(), reader);
    // `Movement` never steers Slenderman, so without this component it would stand still.
    if (isSlenderman) Checks::Needs<SlendermanPatrol>(Owner(), reader);
    if (_fireRangeCollider) Checks::NeedsTag(*_fireRangeCollider, Tags::kFireRange, reader);
    // Shots and blasts lower `health` through a `Limb`, so a zombie without one could not be
    // killed by them.
    if (!Owner().GetComponentInChildren<Limb>()) reader.Fail("needs a Limb to be hit on");

    const auto animator = Checks::Needs<Engine::Animator>(Owner(), reader);
    if (!animator) return;
    // The parameters asked for follow from who sets them. All zombies use these three, Slenderman
    // has no use for `kRun`, and only those that shamble can lose a leg and crawl or draw a random
    // gait.
    for (const std::string_view name : {kIdle, kWalk, kAttack}) animator->CheckParameter(name, Kind::Bool, reader);
    if (!isSlenderman) animator->CheckParameter(kRun, Kind::Bool, reader);
    if (!Shambles()) return;
    for (const std::string_view name : {kCrawl, kCrawlAttack}) animator->CheckParameter(name, Kind::Bool, reader);
    animator->CheckParameter(kGait, Kind::Int, reader);
    animator->CheckParameter(kGaitSpeed, Kind::Float, reader);
}

}  // namespace Game
