/*
 * Releases a point's zombies one by one from `OnUpdate`, until each entry of `_zombieCount` has
 * been used. `_totalZombieCount` is both the number made and the index of the next entry.
 * `SpawnTimer` decides whether one is due and which template it uses, and `ZombieSpawn` creates it
 * and raises the count. The stage and id written to the new zombie tie it to this point.
 */
#include "game/level/zombies/SpawnPoint.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "game/level/player/CharacterMovement.h"
#include "game/level/run/Level.h"
#include "game/level/zombies/Zombie.h"
#include "game/level/zombies/ZombiesSO.h"
#include "game/shared/Tags.h"

namespace Game {

void SpawnPoint::Describe(Engine::Fields<SpawnPoint>& fields) {
    fields.Add("spawnPointId", &SpawnPoint::_spawnPointId);
    fields.Add("stage", &SpawnPoint::_stage);
    fields.Add("_zombiesSO", &SpawnPoint::_zombiesSO).Required();
    fields.Add("_spawnPointType", &SpawnPoint::_spawnPointType);
    fields.Add("_bossType", &SpawnPoint::_bossType);
    fields.Add("zombieFreqValue1", &SpawnPoint::_zombieFreqValue1);
    fields.Add("zombieFreqValue2", &SpawnPoint::_zombieFreqValue2);
    fields.Add("zombieCount", &SpawnPoint::_zombieCount);
}

void SpawnPoint::OnStart() {
    _characterMovement = Tags::Find<CharacterMovement>(Tags::kPlayer);
    _gameManager = Tags::Find<LevelRun>(Tags::kGameController);
    _levelManager = Owner().GetComponentInParent<Level>();
}

void SpawnPoint::SpawnTimer() {
    const int count = static_cast<int>(_zombieCount.size());
    // Until this level is initialised, the player's stage is still that of the level before.
    if (_totalZombieCount >= count || !_gameManager || !_gameManager->IsRunning(_levelManager)) return;
    // The timer starts at 0, so the first zombie does not wait for an interval once the player's
    // stage matches.
    if (Engine::Time::Now() <= _spawnTimer || _characterMovement->stage != _stage) return;

    const auto candidates = Candidates();
    // Drawing from an empty list would give no valid index, so this must come before the random
    // pick.
    if (candidates.empty()) throw std::out_of_range("The zombie catalogue lacks the kind of " + Owner().Path());
    const auto zombie =
        ZombieSpawn(*candidates[SelectRandomZombie(static_cast<int>(candidates.size()))], Owner(), count);
    // `ZombieSpawn` has already raised the count, so the entry for this zombie is one below it.
    // `Zombie::SetSpeed` chooses between running and walking speed by this flag.
    zombie->GetComponent<Zombie>()->isRunner = _zombieCount[_totalZombieCount - 1];
    // With bounds of 2 and 5, a zombie made at second 10 is followed by the next no sooner than
    // second 12 and no later than about second 15.
    _spawnTimer = Engine::Time::Now() + SelectRandomValue(_zombieFreqValue1, _zombieFreqValue2);
}

Engine::Ref<Engine::SceneObject> SpawnPoint::ZombieSpawn(const Engine::Template& zombie,
                                                         const Engine::SceneObject& location, int totalCount) {
    if (_totalZombieCount >= totalCount) return _zombieObject;
    const Engine::Vec3 position = location.Position();
    const Engine::Quat facing = Engine::LookRotation(_characterMovement->Owner().Position() - position);
    _zombieObject = zombie.Instantiate(position, facing, &_levelManager->Owner());
    const Engine::Ref<Zombie> made = _zombieObject->GetComponent<Zombie>();
    // The zombie chases only while the player's stage equals this one, and its death lowers the
    // kill count kept for this stage.
    made->zombieStage = _stage;
    made->zombieSpawnPointId = _spawnPointId;
    ++_totalZombieCount;
    return _zombieObject;
}

// The upper bound is exclusive, so the result can index a list of `zombiesCount` entries, which
// must not be empty.
int SpawnPoint::SelectRandomZombie(int zombiesCount) {
    _selectedZombie = Engine::RandomRange(0, zombiesCount);
    return _selectedZombie;
}

float SpawnPoint::SelectRandomValue(float min, float max) {
    return Engine::RandomRange(min, max);
}

// Returns views into the catalogue's own lists, without copying, so they must not outlive the
// catalogue or a change to it.
std::span<const Engine::Ref<Engine::Template>> SpawnPoint::Candidates() const {
    // Narrows a list to one entry, or to none if the index is past its end. `SlenderMan` has the
    // value 1, so a catalogue with a single boss gives an empty span for it.
    const auto only = [](std::span<const Engine::Ref<Engine::Template>> list, std::size_t index) {
        return index < list.size() ? list.subspan(index, 1) : list.first(0);
    };
    switch (_spawnPointType) {
        case SpawnPointType::DefaultZombie: return _zombiesSO->defaultZombies;
        case SpawnPointType::SpecialZombie: return _zombiesSO->specialZombies;
        case SpawnPointType::Dog: return only(_zombiesSO->dogZombies, 0);
        case SpawnPointType::Boss: return only(_zombiesSO->boss, static_cast<std::size_t>(_bossType));
    }
    return {};
}

void SpawnPoint::Check(const Engine::Reader& reader) {
    // The null test comes first because `Candidates` dereferences the catalogue.
    if (_zombiesSO && Candidates().empty()) reader.Fail("its catalogue has no zombie of that kind");
}

}  // namespace Game
