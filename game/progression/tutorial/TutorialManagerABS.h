#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"
#include "game/shared/save/ISaveable.h"

namespace Game {

class TutorialCommand;

/// Leads the player through a list of buttons, once. Each in turn is lifted above an overlay that covers all else.
///
/// The overlay offers no other way on, so it is never shown for a button that cannot be pressed: such a step waits for
/// the next time the menu is ready, and the tutorial is complete only once its last step has been pressed.
class TutorialManagerABS : public Engine::Component, public Tarnholt::SaveSystem::ISaveable {
public:
    static void Describe(Engine::Fields<TutorialManagerABS>& fields);

    void MoveNextCommand();
    /// Puts an object at the centre of the overlay's container, and the hand on it.
    void TransformObjectToTutorial(Engine::SceneObject& go) const;

    Engine::Value CaptureState() const override { return _isCompleted; }
    void RestoreState(const Engine::Value& state) override { _isCompleted = state.As<bool>(); }

protected:
    virtual void StartCommands();
    virtual void EndCommands();

private:
    void OnEnable() override;
    void OnStart() override;
    void Check(const Engine::Reader& reader) override;
    void CheckTutorialNeeding();
    void ShowOverlay(bool shown) const;
    TutorialCommand& CurrentCommand() const { return *_tutorialCommands.at(_currentCommandIndex); }

    bool _isCompleted = false;
    Engine::Ref<Engine::SceneObject> _tutorialParent;
    Engine::Ref<Engine::SceneObject> _handOBJ;
    int _tutorialLevelIndex = 0;
    int _currentCommandIndex = 0;
    std::vector<Engine::Ref<TutorialCommand>> _tutorialCommands;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayReadyToClick;
    Engine::Ref<Channels::IntReturnEventChannelSO> _levelIndexRequested;
    Engine::Ref<Channels::VoidEventChannelSO> _onSave;
};

/// Teaches the menu's upgrade button.
class WeaponUpgradeTutorialManager : public TutorialManagerABS {
public:
    std::string_view SavedTypeName() const override { return "WeaponUpgradeTutorialManager"; }
};

}  // namespace Game
