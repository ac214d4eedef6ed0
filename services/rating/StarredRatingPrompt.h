#pragma once

#include <cstddef>
#include <vector>

#include "services/rating/SimpleRatingPrompt.h"

namespace Engine {
class Image;
}

namespace QuorvaneGames::VerdaneModule::inline Views {

class StarredRatingPrompt;

/// One star of a `StarredRatingPrompt`.
class StarRatingButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<StarRatingButton>& fields);

    /// Lights the star or puts it out.
    void Toggle(bool state);

private:
    void OnEnable() override;

    Engine::Ref<StarredRatingPrompt> _prompt;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _fill;
};

/// Asks for stars first. Rating with fewer than the settings' minimum counts as "don't ask me again".
class StarredRatingPrompt final : public SimpleRatingPrompt {
public:
    static void Describe(Engine::Fields<StarredRatingPrompt>& fields);

    void AskForRating(ResponseCallback userResultCallback) override;
    /// That star was tapped.
    void Toggle(const StarRatingButton& button);

private:
    void OnWantToRate() override;
    void Light(std::ptrdiff_t stars);

    std::vector<Engine::Ref<StarRatingButton>> _starButtons;
    bool _allowReview = false;
};

}  // namespace QuorvaneGames::VerdaneModule::inline Views
