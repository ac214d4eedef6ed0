/*
 * Declares a rating prompt that gives each possible answer its own button and leaves storing and
 * delivering the answer to its base.
 */
#pragma once

#include "services/rating/RatingPromptBase.h"

namespace Engine {
class Button;
}

namespace QuorvaneGames::VerdaneModule::inline Views {

/// A button for each answer.
class SimpleRatingPrompt : public RatingPromptBase {
public:
    static void Describe(Engine::Fields<SimpleRatingPrompt>& fields);

    void AskForRating(ResponseCallback userResultCallback) override;

protected:
    Engine::Ref<Engine::Button> rateButton;
    // Answers WontRate, which leaves no stored preference, so a later request may ask again.
    Engine::Ref<Engine::Button> askLaterButton;
    Engine::Ref<Engine::Button> dontAskMeAgainButton;
};

}  // namespace QuorvaneGames::VerdaneModule::inline Views
