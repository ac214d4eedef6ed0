#pragma once

#include "services/popups/PopupView.h"

namespace Engine {
class Button;
}

namespace QuorvaneGames::GatewickModule {

/// Sends the player to the store. Unless the update is forced, it can be skipped.
class UpdateRequiredPopup : public PopupView {
public:
    static void Describe(Engine::Fields<UpdateRequiredPopup>& fields);

    /// Raised as soon as the skip button is pressed, while the closing animation still plays.
    static Engine::Event<>& Closed();

protected:
    void OnEnable() override;
    virtual void OnUpdateClick();
    virtual void OnSkipVersionButton();
    virtual Engine::Routine CloseRoutine();
    virtual void RaiseCloseEvent() { Closed().Raise(); }

private:
    Engine::Ref<Engine::Button> _updateButton;
    Engine::Ref<Engine::Button> _skipVersionButton;
    Engine::Ref<Engine::Button> _updateSoftButton;
};

}  // namespace QuorvaneGames::GatewickModule
