#pragma once

#include "game/level/run/Level.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/save/ISaveable.h"

namespace Game {

class LevelFogManager;
class LevelOrderData;
class LevelReferenceSO;
class TapToPlayManager;

/// Keeps the player's level index, which counts from 0, and puts that level into the scene.
/// Its object is tagged "LevelController" and is kept across scene loads.
class LevelController : public Engine::Component, public LevelIndexKeeper, public Tarnholt::SaveSystem::ISaveable {
public:
    static void Describe(Engine::Fields<LevelController>& fields);

    int LevelIndex() const override { return _levelIndex; }
    int CurrentLevelIndex() const { return _levelIndex; }
    int LevelCount() const;

    /// Replaces the level within the call. The new one is initialised a frame later.
    void LoadLevel();
    /// The same behind a fade.
    void LoadLevelAsync();
    void LevelUpAndLoadNextLevel();
    void OnLevelRestart();
    /// Adds to the index and loads nothing.
    void ChangeLevelIndex(int value);

    std::string_view SavedTypeName() const override { return "LevelController"; }
    Engine::Value CaptureState() const override { return _levelIndex; }
    void RestoreState(const Engine::Value& state) override;

private:
    void OnEnable() override;
    void InitializeLevel() const;

    int _levelIndex = 0;
    Engine::Ref<LevelOrderData> _levelOrderData;
    /// Looked for at the first load when the data names none: the panel may stand in another scene.
    Engine::Ref<TapToPlayManager> _tapToPlayManager;
    Engine::Ref<LevelFogManager> _levelFogManager;
    Engine::Ref<Channels::IntReturnEventChannelSO> _levelIndexRequested;
    Engine::Ref<Channels::VoidEventChannelSO> _onLevelInitialize;
    Engine::Ref<Channels::FadeChannelSO> _fadeChannelSO;
    Engine::Ref<Channels::IntEventChannelSO> _levelIndexChanged;
    Engine::Ref<Engine::SceneObject> _currentLevelGO;
    Engine::Ref<LevelReferenceSO> _levelReferenceSO;
    Engine::RoutineHandle _initializing;
};

}  // namespace Game
