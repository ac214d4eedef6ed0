/*
 * Puts a row of stars in front of the rate button. A tapped star passes itself to the prompt,
 * which works out the star count from its place in the list, lights the row up to it and notes
 * whether the count reaches the configured minimum. The rate button then either goes on to a
 * rating or counts as a refusal.
 */
#include "services/rating/StarredRatingPrompt.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "services/rating/Verdane.h"

namespace QuorvaneGames::VerdaneModule::inline Views {

void StarRatingButton::Describe(Engine::Fields<StarRatingButton>& fields) {
    fields.Add("prompt", &StarRatingButton::_prompt).Required();
    fields.Add("button", &StarRatingButton::_button).Required();
    fields.Add("fill", &StarRatingButton::_fill).Required();
}

void StarRatingButton::Toggle(bool state) {
    _fill->SetEnabled(state);
}

void StarRatingButton::OnEnable() {
    Listen(_button->onClick, [this] { _prompt->Toggle(*this); });
}

void StarredRatingPrompt::Describe(Engine::Fields<StarredRatingPrompt>& fields) {
    fields.Base<SimpleRatingPrompt>();
    fields.Add("starButtons", &StarredRatingPrompt::_starButtons).Required();
}

void StarredRatingPrompt::AskForRating(ResponseCallback userResultCallback) {
    SimpleRatingPrompt::AskForRating(std::move(userResultCallback));
    Light(0);
    _allowReview = false;
    // Stays off until a star is tapped, so a rating can't be sent without a star count.
    rateButton->SetInteractable(false);
}

void StarredRatingPrompt::Toggle(const StarRatingButton& button) {
    const auto tapped = std::find(_starButtons.begin(), _starButtons.end(), &button);
    // The list order gives the count: the third button has index 2 and yields 3. A button that
    // isn't in the list yields 0.
    const std::ptrdiff_t stars = tapped == _starButtons.end() ? 0 : tapped - _starButtons.begin() + 1;
    rateButton->SetInteractable(true);
    // With a minimum of 4, three stars give false and four give true. Each tap decides anew, so
    // the player can still change the count.
    _allowReview = stars >= Verdane::Config()->MinimumStarsRequired;
    Light(stars);
}

void StarredRatingPrompt::OnWantToRate() {
    _allowReview ? SimpleRatingPrompt::OnWantToRate() : OnDontAskMeAgain();
}

void StarredRatingPrompt::Light(std::ptrdiff_t stars) {
    // The count drops by one per star: Light(2) compares 2, 1, 0, -1 and so on with 0, which
    // lights the first two and puts out the rest.
    for (const Engine::Ref<StarRatingButton>& star : _starButtons) star->Toggle(stars-- > 0);
}

}  // namespace QuorvaneGames::VerdaneModule::inline Views
