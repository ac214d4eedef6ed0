/*
 * Starts a popup's closing animation through an animator trigger and verifies that the trigger
 * exists.
 */
#include "services/popups/PopupView.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"

namespace QuorvaneGames {

namespace {

constexpr std::string_view kCloseTrigger = "close";

}  // namespace

void PopupView::Describe(Engine::Fields<PopupView>& fields) {
    fields.Add("animator", &PopupView::_animator).Required();
}

void PopupView::PlayClosing() const {
    _animator->SetTrigger(kCloseTrigger);
}

// Checks for the same constant that PlayClosing fires, so the two cannot drift apart when the
// trigger is renamed.
void PopupView::Check(const Engine::Reader& reader) {
    _animator->CheckParameter(kCloseTrigger, Engine::ParameterKind::Trigger, reader);
}

}  // namespace QuorvaneGames
