/*
 * Drives the tutorial steps one at a time. The menu's ready event leads, at the end of the frame,
 * to CheckTutorialNeeding, which starts the current step if the level matches and its button can
 * be pressed. From then on each click comes back through MoveNextCommand, which runs the next
 * step, pauses or finishes. Only the completed flag is saved, not the step reached.
 */
#include "game/progression/tutorial/TutorialManagerABS.h"

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Interface.h"
#include "game/progression/tutorial/TutorialCommand.h"

namespace Game {

void TutorialManagerABS::Describe(Engine::Fields<TutorialManagerABS>& fields) {
    using Self = TutorialManagerABS;
    fields.Add("_isCompleted", &Self::_isCompleted);
    fields.Add("_tutorialParent", &Self::_tutorialParent).Required();
    fields.Add("_handOBJ", &Self::_handOBJ).Required();
    fields.Add("_tutorialLevelIndex", &Self::_tutorialLevelIndex);
    fields.Add("_currentCommandIndex", &Self::_currentCommandIndex);
    fields.Add("_tutorialCommands", &Self::_tutorialCommands).Required();
    fields.Add("_onTapToPlayReadyToClick", &Self::_onTapToPlayReadyToClick).Required();
    fields.Add("_levelIndexRequested", &Self::_levelIndexRequested).Required();
    fields.Add("_onSave", &Self::_onSave).Required();
}

void TutorialManagerABS::OnEnable() {
    // The menu's other listeners decide which buttons it has, so they go first.
    Listen(_onTapToPlayReadyToClick, [this] {
        Engine::After(Engine::EndOfFrame(), {this, &TutorialManagerABS::CheckTutorialNeeding}, this);
    });
}

void TutorialManagerABS::OnStart() {
    for (const auto& command : _tutorialCommands) command->RegisterCommandManager(this);
}

void TutorialManagerABS::Check(const Engine::Reader& reader) {
    // The index is used unchecked for an empty list later on, so that case fails here too: with no
    // steps, 0 >= 0 holds.
    if (_currentCommandIndex < 0 || _currentCommandIndex >= std::ssize(_tutorialCommands)) {
        reader.At("_tutorialCommands").Fail("there is no step to begin with");
    }
}

void TutorialManagerABS::CheckTutorialNeeding() {
    if (_isCompleted || _levelIndexRequested->RaiseEvent() != _tutorialLevelIndex) return;
    if (CurrentCommand().CanBePressed()) StartCommands();
}

void TutorialManagerABS::StartCommands() {
    ShowOverlay(true);
    CurrentCommand().Execute();
    _isCompleted = false;
}

void TutorialManagerABS::MoveNextCommand() {
    // The index stays on the last step when the tutorial ends. With three steps and index 2, 2 + 1
    // >= 3 holds, so it never leaves the list.
    if (_currentCommandIndex + 1 >= std::ssize(_tutorialCommands)) return EndCommands();
    // Advancing before the check means that a paused tutorial resumes at this step and not at the
    // one already clicked.
    ++_currentCommandIndex;
    if (CurrentCommand().CanBePressed()) return CurrentCommand().Execute();
    // The step waits for the next time the menu is ready, and the steps after it with it.
    ShowOverlay(false);
}

void TutorialManagerABS::EndCommands() {
    ShowOverlay(false);
    _isCompleted = true;
    _onSave->RaiseEvent();
}

void TutorialManagerABS::ShowOverlay(bool shown) const {
    _tutorialParent->SetActive(shown);
    _handOBJ->SetActive(shown);
}

void TutorialManagerABS::TransformObjectToTutorial(Engine::SceneObject& go) const {
    TutorialCommand::PlaceIn(go, _tutorialParent);
    // The hand copies the object's position, so the layout has to take in the new parent before
    // that position is read.
    Engine::Slot<Engine::Interface>().LayOut();
    _handOBJ->SetPosition(go.Position());
}

}  // namespace Game
