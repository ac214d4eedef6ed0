/*
 * Ties the tap-to-play panel, its button and the menu buttons to their channels. Opening the panel
 * and tapping it both raise _setTapToPlayStatus, and the handler for that channel does the showing
 * and hiding, so other listeners learn of it too. OnEnable has to run before any of this works.
 */
#include "game/level/run/TapToPlayManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"
#include "game/progression/analytics/EventBusinessHandler.h"
#include "game/progression/analytics/LevelEventBusiness.h"
#include "game/shared/audio/VibrationManager.h"

namespace Game {

void TapToPlayManager::Describe(Engine::Fields<TapToPlayManager>& fields) {
    fields.Add("_vibrationType", &TapToPlayManager::_vibrationType);
    fields.Add("_tapToPlayOBJ", &TapToPlayManager::_tapToPlayOBJ).Required();
    fields.Add("_tapToPlayButton", &TapToPlayManager::_tapToPlayButton).Required();
    fields.Add("_tapToPlayMenuButtons", &TapToPlayManager::_tapToPlayMenuButtons);
    fields.Add("_onTapToPlayClicked", &TapToPlayManager::_onTapToPlayClicked).Required();
    fields.Add("_onLevelIndexRequested", &TapToPlayManager::_onLevelIndexRequested).Required();
    fields.Add("_setTapToPlayStatus", &TapToPlayManager::_setTapToPlayStatus).Required();
    fields.Add("_onTapToPlayReadyToClick", &TapToPlayManager::_onTapToPlayReadyToClick).Required();
    fields.Add("_onTapToPlayPanelStatusRequest", &TapToPlayManager::_onTapToPlayPanelStatusRequest).Required();
    fields.Add("_onSettingsStatusChanged", &TapToPlayManager::_onSettingsStatusChanged).Required();
    // Registered by name like the fields, so the name must stay the same as the one used in the
    // data.
    fields.Method("OnTapToPlayAreaClick", &TapToPlayManager::OnTapToPlayAreaClick);
}

void TapToPlayManager::OnTapToPlayAreaClick() const {
    // This is raised while the panel is still active, so a listener that asks for the panel's
    // status at this point gets true.
    _onTapToPlayClicked->RaiseEvent();
    // Keeps the button from taking a second tap, until Open(true) makes it interactable again.
    _tapToPlayButton->SetInteractable(false);
    _setTapToPlayStatus->RaiseEvent(false);
    // Analytics are optional: without a handler the level index is not requested, and the rest of
    // the tap goes on as usual.
    if (const auto events = Tarnholt::Integration::EventBusiness::EventBusinessHandler::Instance()) {
        events->LevelEventBusiness()->LevelStart(_onLevelIndexRequested->RaiseEvent());
    }
    Vibrate(_vibrationType);
}

void TapToPlayManager::OnEnable() {
    Listen(_setTapToPlayStatus, &TapToPlayManager::SetTapToPlayStatus);
    Listen(_onTapToPlayReadyToClick, &TapToPlayManager::OnTapToPlayReadyToClick);
    Listen(_onTapToPlayPanelStatusRequest, &TapToPlayManager::OnTapToPlayPanelStatusRequest);
    // The channel's "opened" arrives as "hidden", so opening the settings hides the menu buttons
    // and closing them shows the buttons.
    Listen(_onSettingsStatusChanged, &TapToPlayManager::SetTapToPlayMenuButtons);
}

void TapToPlayManager::Open(bool interactable) const {
    // Only the channel is raised here. SetTapToPlayStatus, which listens to it, activates the
    // panel.
    _setTapToPlayStatus->RaiseEvent(true);
    _tapToPlayButton->SetInteractable(interactable);
}

void TapToPlayManager::SetTapToPlayStatus(bool status) const {
    _tapToPlayOBJ->SetActive(status);
    // The value is turned round because the parameter means hidden: a shown panel, true, passes
    // false and brings the buttons up with it.
    SetTapToPlayMenuButtons(!status);
}

void TapToPlayManager::SetTapToPlayMenuButtons(bool hidden) const {
    for (const auto& button : _tapToPlayMenuButtons) button->SetActive(!hidden);
}

}  // namespace Game
