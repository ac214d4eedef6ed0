/*
 * Shows a strip of buttons, grows them from nothing to full size and completes the step when the
 * growth time is over. SetStatus switches the shared parent, while Begin and ResetUI decide when.
 */
#include "game/level/endscreens/ButtonStripStep.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"

namespace Game {

void ButtonStripStep::Describe(Engine::Fields<ButtonStripStep>& fields) {
    fields.Add("buttons", &ButtonStripStep::_buttons);
    fields.Add("_animationSpeed", &ButtonStripStep::_animationSpeed);
    fields.Add("_buttonsParent", &ButtonStripStep::_buttonsParent).Required();
    fields.Method("SetStatus", &ButtonStripStep::SetStatus);
}

void ButtonStripStep::Begin() {
    SetStatus(true);
    for (const auto& button : _buttons) {
        button->SetLocalScale(Engine::Vec3(0));
        Engine::Tween::Scale(*button, 1, _animationSpeed).SetEase(Engine::Ease::OutBack);
    }
    // The end hangs on the timer and not on the tweens, so it comes even when the list has no
    // buttons. CommandComplete is virtual, so an override in a derived class is what runs.
    Engine::After(Engine::Seconds(_animationSpeed), {this, &ButtonStripStep::CommandComplete}, this);
}

// The buttons' scale is left alone, since Begin sets it to zero on each run.
void ButtonStripStep::ResetUI() {
    StopAllRoutines();
    SetStatus(false);
}

}  // namespace Game

namespace Tarnholt::Manager::Complete {

void CompleteButtonManager::CommandComplete() {
    Engine::LogInfo("CompleteButtonManager Command Completed ! ");
    ButtonStripStep::CommandComplete();
}

}  // namespace Tarnholt::Manager::Complete
