#pragma once

#include <vector>

#include "services/rating/RatingPromptBase.h"

namespace Engine {
class Button;
}

namespace Tarnholt::VerdaneRating {

/// The game's rating prompt: a row of stars. Only a vote above the module's minimum leads on to the store.
class VerdaneRating : public QuorvaneGames::VerdaneModule::RatingPromptBase {
public:
    static void Describe(Engine::Fields<VerdaneRating>& fields);

    /// `value` is the number of stars.
    void Vote(int value);
    void ThanksForReview() const;
    /// Closes the prompt for good.
    void ExitVote() { OnDontAskMeAgain(); }
    void DisableButtons() const;

private:
    Engine::Ref<Engine::SceneObject> _likeOutGameTextGO;
    Engine::Ref<Engine::SceneObject> _thanksFeedBackTextGO;
    /// The first child of each is its lit star.
    std::vector<Engine::Ref<Engine::Button>> _buttonList;
};

}  // namespace Tarnholt::VerdaneRating
