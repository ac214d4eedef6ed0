#pragma once

#include <vector>

#include "game/level/run/Level.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Text;
}

namespace Game {

class CharacterMovement;
class DynamicCrosshair;
class LevelManager;
class MouseLook;
class PlayerHealth;
class WeaponManager;
class ZombiesSO;

/// Runs a level: counts each stage's zombies, carries the player on when they are dead, and starts the end of the
/// level. Its object is tagged "GameController".
class GameManager : public LevelRun {
public:
    static void Describe(Engine::Fields<GameManager>& fields);

    void InitializeLevel();
    /// Asks for the game to be saved.
    void Save() const;

    Engine::Ref<class DynamicCrosshair> DynamicCrosshair() const override { return _dynamicCrosshair; }
    Engine::Ref<class PlayerHealth> PlayerHealth() const override { return _playerHealth; }
    void SetPlayerHealth(Engine::Ref<class PlayerHealth> health) { _playerHealth = health; }
    Engine::Ref<ZombiesSO> Zombies() const { return _zombiesSO; }
    bool AvailableToLook() const override { return _availableToLook; }
    bool HasLevel() const override;
    bool IsRunning(const Engine::Ref<Level>& level) const override;

    int stageCount = 0;
    /// The stage that must be cleared next.
    int index = 0;
    /// Counts from 1.
    int levelIndex = 0;
    /// The last stage has been cleared.
    bool lastStage = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnWeaponEquipped(Channels::Gun, bool, bool, bool, std::string_view) const { Save(); }
    void OnTapToPlayClicked() const;
    void OnPlayerDead();

    void FindCollaborators();
    void CountZombies();
    Engine::Routine FadeInAndOfferTap();
    /// One is started in every frame of a level, and many may be waiting at once.
    Engine::Routine StagePass();
    bool IsStageCleared() const;
    bool IsLevelCleared() const;
    void NextStage();
    /// False when the player stands at the end of the level.
    bool CheckArrival();
    void FinishLook();
    Engine::Vec3 StagePoint() const;

    Engine::Ref<Engine::Text> _levelIndexText;
    Engine::Ref<ZombiesSO> _zombiesSO;
    Engine::Ref<CharacterMovement> _characterMovement;
    Engine::Ref<MouseLook> _mouseLook;
    Engine::Ref<WeaponManager> _weaponManager;
    // "class" tells each type from the getter of the same name.
    Engine::Ref<class DynamicCrosshair> _dynamicCrosshair;
    Engine::Ref<class PlayerHealth> _playerHealth;
    Engine::Ref<LevelManager> _levelManager;
    bool _availableToLook = false;
    /// An advance to the next stage is waiting.
    bool _isFindPlayerStage = false;
    Engine::Ref<Engine::Text> _saturationValueText;

    Engine::Ref<Channels::VoidEventChannelSO> _onLevelInitialize;
    Engine::Ref<Channels::VoidEventChannelSO> _onLevelComplete;
    Engine::Ref<Channels::VoidEventChannelSO> _onStartCompleteFlow;
    Engine::Ref<Channels::FadeChannelSO> _fadeChannelSO;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayReadyToClick;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayClicked;
    Engine::Ref<Channels::IntReturnEventChannelSO> _levelIndexRequested;
    Engine::Ref<Channels::BoolEventChannelSO> _onIndicatorStatus;
    Engine::Ref<Channels::VoidEventChannelSO> _onSave;
    Engine::Ref<Channels::WeaponTypeEventChannelSO> _onWeaponEquipped;
    Engine::Ref<Channels::VoidEventChannelSO> _onPlayerDead;
};

}  // namespace Game
