/*
 * Binds three required buttons to the answer handlers of the base prompt. The binding happens when
 * the prompt is asked, not when it is enabled, so a click has a callback to answer to.
 */
#include "services/rating/SimpleRatingPrompt.h"

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"

namespace QuorvaneGames::VerdaneModule::inline Views {

void SimpleRatingPrompt::Describe(Engine::Fields<SimpleRatingPrompt>& fields) {
    fields.Base<RatingPromptBase>();
    fields.Add("rateButton", &SimpleRatingPrompt::rateButton).Required();
    fields.Add("askLaterButton", &SimpleRatingPrompt::askLaterButton).Required();
    fields.Add("dontAskMeAgainButton", &SimpleRatingPrompt::dontAskMeAgainButton).Required();
}

void SimpleRatingPrompt::AskForRating(ResponseCallback userResultCallback) {
    RatingPromptBase::AskForRating(std::move(userResultCallback));
    // The handlers are virtual, so a subclass's override runs on the click: in a
    // StarredRatingPrompt this reaches its own OnWantToRate.
    rateButton->onClick.Subscribe({this, &SimpleRatingPrompt::OnWantToRate});
    askLaterButton->onClick.Subscribe({this, &SimpleRatingPrompt::OnDontWantToRate});
    dontAskMeAgainButton->onClick.Subscribe({this, &SimpleRatingPrompt::OnDontAskMeAgain});
}

}  // namespace QuorvaneGames::VerdaneModule::inline Views
