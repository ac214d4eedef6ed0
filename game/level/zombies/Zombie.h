#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/audio/AudioEvent.h"

namespace Engine {
class Animator;
class NavMeshAgent;
class Rigidbody;
}  // namespace Engine

namespace Game {

class CharacterMovement;
class EachLevelEnemyHealthMultiplierConfig;
class Level;
class LevelRun;
class Limb;

enum class ZombieType : std::uint8_t { Normal, Special, Boss };

/// On the root of a zombie: waits for its stage, chases and attacks the player, and dies as a ragdoll.
class Zombie : public Engine::Component {
public:
    /// Its speed lies within this much of the game manager's.
    static constexpr float kSpeedSpread = 0.2F;

    static void Describe(Engine::Fields<Zombie>& fields);

    /// Dies, once, if its health is used up.
    void Death();
    /// Lets a damage number rise from a point.
    void HitText(int damage, const Engine::Vec3& point, const Engine::Color& textColor) const;

    // Animation events.
    void DamagePlayer() const;
    void TriggerFootstepSound() const;

    void SetupHealthMultiplier();
    void RecalculateHealth();
    void SetSpeed() const;
    void SetWalkAnimation() const;
    void ActiveRagdoll() const { SetRagdoll(true); }
    void DeactiveRagdoll() const { SetRagdoll(false); }
    void LegDismemberment();
    /// One of its limbs has come off.
    void NoteTornOff(const Limb& limb);
    void Movement();
    void StartSoundTriggerer();
    Engine::Routine DestroyZombiesBody() const;

    /// Of the level being played; 0 without a game around it.
    static int LevelIndex();

    int zombieStage = 0;
    int zombieSpawnPointId = 0;
    bool isRunner = false;
    bool isAlive = true;
    int health = 100;
    /// Bursting stomachs do it no harm.
    bool isExplosive = false;
    /// It has lost a leg, and crawls.
    bool legDismemberment = false;
    /// The percentage by which its health and that of its limbs grows every ten levels.
    float healthMultiplier = 10;
    bool isDog = false;
    /// The patrolling boss, which `SlendermanPatrol` moves.
    bool isSlenderman = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { StopIdleSound(); }
    void Check(const Engine::Reader& reader) override;

    /// It has gaits, takes its speed from the game manager and can crawl.
    bool Shambles() const { return !isDog && !isSlenderman; }
    bool MayChase() const;
    void AnimateAttack() const;
    void AnimateChase() const;
    void SetRagdoll(bool on) const;
    void StopIdleSound();

    bool _isStartMovement = false;
    bool _isStartSoundsTriggered = false;
    bool _isIdleSoundOn = false;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::Rigidbody>> _ragdollRigidbody;
    Engine::Ref<Engine::NavMeshAgent> _navMeshAgent;
    Engine::Ref<CharacterMovement> _player;
    Engine::Ref<LevelRun> _gameManager;
    Engine::Ref<Level> _levelManager;
    ZombieType _zombieType = ZombieType::Normal;
    int _damage = 0;
    std::vector<Engine::Ref<Limb>> _legs;
    /// One of `_legs` has come off. The leg tells it, so that it need not look at them all every frame.
    bool _aLegIsOff = false;
    Engine::Ref<Engine::SceneObject> _fireRangeCollider;
    /// Destroyed with the body, wherever they are by then.
    std::vector<Engine::Ref<Engine::SceneObject>> _limbMeshGO;
    Engine::Ref<AudioEvent> _zombieStartSound;
    Engine::Ref<AudioEvent> _zombieIdleSound;
    Engine::Ref<AudioEvent> _zombieDeathtSound;
    Engine::Ref<AudioEvent> _zombieFootstepSound;
    Engine::Ref<EachLevelEnemyHealthMultiplierConfig> _eachLevelEnemyHealthMultiplierConfig;
};

}  // namespace Game
