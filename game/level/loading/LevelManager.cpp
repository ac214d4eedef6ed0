#include "game/level/loading/LevelManager.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Reader.h"
#include "game/level/loading/LevelCheck.h"
#include "game/level/player/CharacterMovement.h"
#include "game/level/player/Looker.h"
#include "game/level/zombies/SpawnPoint.h"
#include "game/shared/Tags.h"

namespace Game {

void LevelManager::Describe(Engine::Fields<LevelManager>& fields) {
    fields.Add("levelStages", &LevelManager::levelStages).Required();
    fields.Add("lookAtPoint", &LevelManager::lookAtPoint).Required();
    fields.Add("_zombies", &LevelManager::_zombies);
    fields.Add("_onTapToPlayClicked", &LevelManager::_onTapToPlayClicked).Required();
}

float LevelManager::PlayerLookPoint(bool alsoLookWithCamRotation) const {
    _looker->LookAtTargetDirectly(lookAtPoint.at(_player->stage), alsoLookWithCamRotation);
    return _player->Owner().EulerAngles().y;
}

void LevelManager::PlayerLookPointInTime() const {
    _looker->LookAtTarget(lookAtPoint.at(_player->stage));
}

void LevelManager::PlayerLookCenterInTime() const {
    _looker->LookAtCenter();
}

void LevelManager::OnBuilt() {
    if (_zombies.empty()) _zombies = Owner().GetComponentsInChildren<SpawnPoint>();
}

void LevelManager::OnCreate() {
    // A level that has not been through the asset check, a test's or one edited by hand, must not reach a stage loop
    // that indexes these lists.
    Engine::Problems problems;
    if (!CheckStageLists(*this, Engine::Reader(Owner().Path(), problems))) {
        Owner().Destroy();
        throw Engine::DataError(std::move(problems));
    }
    _player = Tags::Find<CharacterMovement>(Tags::kPlayer);
    if (!_player) return;  // A level can be looked at without a game around it.
    _looker = _player->GetComponent<class Looker>();
    _player->PlaceAt(levelStages.at(0)->Position());
}

void LevelManager::Check(const Engine::Reader& reader) {
    CheckLevel(*this, reader);
}

}  // namespace Game
