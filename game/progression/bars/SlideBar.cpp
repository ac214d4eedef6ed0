/*
 * Fills an image from empty to full over `_timer` seconds, a step each frame, once `StartFill` has
 * set it going.
 */
#include "game/progression/bars/SlideBar.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Image.h"

namespace Game {

void SlideBar::Describe(Engine::Fields<SlideBar>& fields) {
    fields.Add("_barInside", &SlideBar::_barInside).Required();
    fields.Add("timer", &SlideBar::_timer);
}

// The fraction is kept, so a bar that was already full jumps back to full on its next update.
void SlideBar::StartFill() {
    _active = true;
    _barInside->SetFillAmount(0);
}

void SlideBar::Inactive() {
    _active = false;
    _timerStart = 0;
    _barInside->SetFillAmount(0);
}

void SlideBar::OnUpdate() {
    if (!_active) return;
    _timerStart = _timer > 0 ? Engine::Clamp01(_timerStart + Engine::Time::Delta() / _timer) : 1;
    _barInside->SetFillAmount(_timerStart);
    _active = _timerStart < 1;
}

}  // namespace Game
