/*
 * Registers the prompt's answer handlers by name and turns an answer into a stored response
 * followed by the closing animation.
 */
#include "services/rating/RatingPromptBase.h"

#include "engine/assets/Fields.h"

namespace QuorvaneGames::VerdaneModule::inline Views {

void RatingPromptBase::Describe(Engine::Fields<RatingPromptBase>& fields) {
    fields.Base<PopupView>();
    fields.Method("OnWantToRate", &RatingPromptBase::OnWantToRate);
    fields.Method("OnDontWantToRate", &RatingPromptBase::OnDontWantToRate);
    fields.Method("OnDontAskMeAgain", &RatingPromptBase::OnDontAskMeAgain);
    fields.Method("OnClosed", &RatingPromptBase::OnClosed);
}

void RatingPromptBase::Answer(UserResponse response) {
    // Set before the closing starts, because OnClosed reads this field when the animation ends.
    _userResponse = response;
    PlayClosing();
}

}  // namespace QuorvaneGames::VerdaneModule::inline Views
