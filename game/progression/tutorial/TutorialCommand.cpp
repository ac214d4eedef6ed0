/*
 * Runs one tutorial step by lending its object to the tutorial's container until the button is
 * clicked. Execute connects the click and hands the object over. Complete undoes both before it
 * asks the manager to go on, so RegisterCommandManager must come before Execute.
 */
#include "game/progression/tutorial/TutorialCommand.h"

#include "engine/assets/Fields.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/tutorial/TutorialManagerABS.h"

namespace Game {

void TutorialCommand::Describe(Engine::Fields<TutorialCommand>& fields) {
    fields.Add("_tutorialButton", &TutorialCommand::_tutorialButton).Required();
}

void TutorialCommand::PlaceIn(Engine::SceneObject& object, const Engine::Ref<Engine::SceneObject>& container) {
    object.SetParent(container, Engine::KeepPose::Local);
    object.GetComponent<Engine::AnchoredRect>()->SetAnchoredPosition(Engine::Vec2(0));
}

bool TutorialCommand::CanBePressed() const {
    return _tutorialButton->IsActiveAndEnabled() && _tutorialButton->Interactable();
}

void TutorialCommand::Execute() {
    _click = _tutorialButton->onClick.Connect({this, &TutorialCommand::Complete});
    _tutorialManager->TransformObjectToTutorial(Owner());
}

void TutorialCommand::Complete() {
    // The object leaves the container first, because MoveNextCommand may hide that container and
    // whatever is still in it.
    PlaceIn(Owner(), _parent);
    // Without this, later ordinary clicks on the button would advance the tutorial again.
    _click = {};
    _tutorialManager->MoveNextCommand();
}

}  // namespace Game
