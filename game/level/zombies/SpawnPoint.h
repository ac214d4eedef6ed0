#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Template;
}

namespace Game {

class CharacterMovement;
class Level;
class LevelRun;
class ZombiesSO;

/// Makes a fixed number of zombies of one kind, at random intervals, while the player is at its stage or on the way.
class SpawnPoint : public Engine::Component {
public:
    enum class SpawnPointType : std::uint8_t { DefaultZombie, SpecialZombie, Dog, Boss };
    enum class BossType : std::uint8_t { Butcher, SlenderMan };

    static void Describe(Engine::Fields<SpawnPoint>& fields);

    /// Makes the next zombie if it is due.
    void SpawnTimer();
    /// Makes one unless `totalCount` have been made. Gives the one made last, if that is still there.
    Engine::Ref<Engine::SceneObject> ZombieSpawn(const Engine::Template& zombie, const Engine::SceneObject& location,
                                                 int totalCount);
    int SelectRandomZombie(int zombiesCount);
    static float SelectRandomValue(float min, float max);

    int Stage() const { return _stage; }
    auto ZombiesSO() const { return _zombiesSO; }
    float MySpawnTimer() const { return _spawnTimer; }
    /// How many it has made so far.
    int TotalZombieCount() const { return _totalZombieCount; }
    Engine::SceneObject& ZombieSpawnPoint() const { return Owner(); }
    /// One entry for each zombie that it makes: whether that one runs.
    const std::vector<bool>& Runners() const { return _zombieCount; }
    float ShortestInterval() const { return std::min(_zombieFreqValue1, _zombieFreqValue2); }
    /// The templates that it draws from; none when the catalogue lacks its kind.
    std::span<const Engine::Ref<Engine::Template>> Candidates() const;

private:
    void OnStart() override;
    void OnUpdate() override { SpawnTimer(); }
    void Check(const Engine::Reader& reader) override;

    int _spawnPointId = 0;
    Engine::Ref<Level> _levelManager;
    Engine::Ref<LevelRun> _gameManager;
    Engine::Ref<CharacterMovement> _characterMovement;
    int _stage = 0;
    // "class" tells the type from the getter of the same name.
    Engine::Ref<class ZombiesSO> _zombiesSO;
    /// The game time after which the next may appear.
    float _spawnTimer = 0;
    int _selectedZombie = 0;
    int _totalZombieCount = 0;
    SpawnPointType _spawnPointType = SpawnPointType::DefaultZombie;
    BossType _bossType = BossType::Butcher;
    Engine::Ref<Engine::SceneObject> _zombieObject;
    // The bounds of the seconds between two zombies, in either order.
    float _zombieFreqValue1 = 1;
    float _zombieFreqValue2 = 1;
    std::vector<bool> _zombieCount;
};

}  // namespace Game
