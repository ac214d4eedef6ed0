#pragma once

#include "services/popups/PopupView.h"

namespace QuorvaneGames::VerdaneModule::inline Views {

enum class UserResponse { WillRate, WontRate, DontAskMeAgain };

/// The root of an in-game rating prompt. An answer starts its closing animation, whose last event is `OnClosed`; the
/// answer held then is the one that counts.
class RatingPromptBase : public PopupView {
public:
    using ResponseCallback = Engine::Callback<void(UserResponse)>;

    static void Describe(Engine::Fields<RatingPromptBase>& fields);

    virtual void AskForRating(ResponseCallback userResultCallback) { _userCallback = std::move(userResultCallback); }
    /// Hands the answer over, once.
    void OnClosed() { std::exchange(_userCallback, nullptr)(_userResponse); }

protected:
    virtual void OnWantToRate() { Answer(UserResponse::WillRate); }
    virtual void OnDontWantToRate() { Answer(UserResponse::WontRate); }
    virtual void OnDontAskMeAgain() { Answer(UserResponse::DontAskMeAgain); }

private:
    void Answer(UserResponse response);

    ResponseCallback _userCallback;
    UserResponse _userResponse = UserResponse::WillRate;
};

}  // namespace QuorvaneGames::VerdaneModule::inline Views
