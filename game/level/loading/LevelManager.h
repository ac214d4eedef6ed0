#pragma once

#include <vector>

#include "game/level/run/Level.h"
#include "game/shared/channels/Channels.h"

namespace Game {

class CharacterMovement;
class Looker;
class SpawnPoint;

/// On the root of every level, which is tagged "LevelManager": its stages and spawn points.
/// It puts the player on the first stage point when it is created.
class LevelManager : public Level {
public:
    static void Describe(Engine::Fields<LevelManager>& fields);

    void LevelStart() { levelStart = true; }

    float PlayerLookPoint(bool alsoLookWithCamRotation) const override;
    void PlayerLookPointInTime() const;
    void PlayerLookCenterInTime() const;

    auto Looker() const { return _looker; }
    const std::vector<Engine::Ref<SpawnPoint>>& SpawnPoints() const { return _zombies; }

    std::vector<Engine::Ref<Engine::SceneObject>> levelStages;
    /// One for each stage.
    std::vector<Engine::Ref<Engine::SceneObject>> lookAtPoint;

private:
    void OnBuilt() override;
    void OnCreate() override;
    void OnEnable() override { Listen(_onTapToPlayClicked, &LevelManager::LevelStart); }
    void Check(const Engine::Reader& reader) override;

    /// Unless the data lists them, all that the level holds.
    std::vector<Engine::Ref<SpawnPoint>> _zombies;
    Engine::Ref<CharacterMovement> _player;
    Engine::Ref<class Looker> _looker;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayClicked;
};

}  // namespace Game
