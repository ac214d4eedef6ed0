/*
 * Turns a star vote into lit stars and one of two outcomes, the base class's rating request or a
 * thank-you text. Vote leaves the buttons enabled; switching them off takes a separate call to
 * DisableButtons.
 */
#include "game/progression/publisher/VerdaneRating.h"

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"
#include "services/rating/Verdane.h"

namespace Tarnholt::VerdaneRating {

void VerdaneRating::Describe(Engine::Fields<VerdaneRating>& fields) {
    fields.Base<RatingPromptBase>();
    fields.Add("likeOutGameTextGO", &VerdaneRating::_likeOutGameTextGO).Required();
    fields.Add("thanksFeedBackTextGO", &VerdaneRating::_thanksFeedBackTextGO).Required();
    fields.Add("buttonList", &VerdaneRating::_buttonList).Required();

    fields.Method("Vote", &VerdaneRating::Vote);
    fields.Method("ThanksForReview", &VerdaneRating::ThanksForReview);
    fields.Method("ExitVote", &VerdaneRating::ExitVote);
    fields.Method("DisableButtons", &VerdaneRating::DisableButtons);
}

void VerdaneRating::Vote(int value) {
    // Lights the stars from the first up to the vote; the second test stops a vote larger than the
    // list at its last button.
    for (int star = 0; star < value && star < std::ssize(_buttonList); ++star) {
        _buttonList[star]->Owner().Children().at(0)->SetActive(true);
    }
    // The vote must exceed the minimum: if that is 3, three stars bring the thanks and four call
    // OnWantToRate.
    if (value > QuorvaneGames::VerdaneModule::Verdane::Config()->MinimumStarsRequired) {
        OnWantToRate();
    } else {
        ThanksForReview();
    }
}

void VerdaneRating::ThanksForReview() const {
    _likeOutGameTextGO->SetActive(false);
    _thanksFeedBackTextGO->SetActive(true);
}

void VerdaneRating::DisableButtons() const {
    for (const auto& button : _buttonList) button->SetInteractable(false);
}

}  // namespace Tarnholt::VerdaneRating
