/*
 * Connects the settings panel to the game's settings through event channels. Updates arriving on
 * the channels change the button sprites and the slider, while the slider's value goes directly to
 * SettingsManager. Opening and closing share one path that tells listeners, shows or hides the
 * panel, vibrates and sets the time scale.
 */
#include "game/progression/settings/SettingUIManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "game/shared/audio/VibrationManager.h"
#include "game/shared/settings/SettingsManager.h"

namespace Game {

void SettingUIManager::Describe(Engine::Fields<SettingUIManager>& fields) {
    using Self = SettingUIManager;
    // The required references are used below without a null test, so they must be set. The sprites
    // and the vibration type may be left out.
    fields.Add("_menuButtons", &Self::_menuButtons).Required();
    fields.Add("_ingameButtons", &Self::_ingameButtons).Required();
    fields.Add("_vibrationType", &Self::_vibrationType);
    fields.Add("_settingsPanel", &Self::_settingsPanel).Required();
    fields.Add("_soundButton", &Self::_soundButton).Required();
    fields.Add("_soundOnIMG", &Self::_soundOnIMG);
    fields.Add("_soundOffIMG", &Self::_soundOffIMG);
    fields.Add("_musicButton", &Self::_musicButton).Required();
    fields.Add("_musicOnIMG", &Self::_musicOnIMG);
    fields.Add("_musicOffIMG", &Self::_musicOffIMG);
    fields.Add("_vibrationButton", &Self::_vibrationButton).Required();
    fields.Add("_vibrationOnIMG", &Self::_vibrationOnIMG);
    fields.Add("_vibrationOffIMG", &Self::_vibrationOffIMG);
    fields.Add("_sensSlider", &Self::_sensSlider).Required();
    fields.Add("_onSoundUpdated", &Self::_onSoundUpdated).Required();
    fields.Add("_onVibrationUpdated", &Self::_onVibrationUpdated).Required();
    fields.Add("_onMusicUpdated", &Self::_onMusicUpdated).Required();
    fields.Add("_onSensitivityUpdated", &Self::_onSensitivityUpdated).Required();
    fields.Add("_onSettingsStatusChanged", &Self::_onSettingsStatusChanged).Required();
    fields.Add("_onTapToPlayPanelStatusRequest", &Self::_onTapToPlayPanelStatusRequest).Required();

    // Registered by name so that the panel's controls can be bound to them in data.
    fields.Method("OnOpenPanel", &Self::OnOpenPanel);
    fields.Method("OnClosePanel", &Self::OnClosePanel);
    fields.Method("UpdateSensitivity", &Self::UpdateSensitivity);
}

// These listeners only change what is shown; none of them writes a setting back itself.
void SettingUIManager::OnEnable() {
    Listen(_onSoundUpdated, &SettingUIManager::OnSoundUpdated);
    Listen(_onVibrationUpdated, &SettingUIManager::OnVibrationUpdated);
    Listen(_onSensitivityUpdated, &SettingUIManager::OnSensitivityUpdated);
    Listen(_onMusicUpdated, &SettingUIManager::OnMusicUpdated);
}

void SettingUIManager::OnSoundUpdated(bool status) {
    _soundButton->SetSprite(status ? _soundOnIMG : _soundOffIMG);
}

void SettingUIManager::OnMusicUpdated(bool status) {
    _musicButton->SetSprite(status ? _musicOnIMG : _musicOffIMG);
}

void SettingUIManager::OnVibrationUpdated(bool status) {
    _vibrationButton->SetSprite(status ? _vibrationOnIMG : _vibrationOffIMG);
}

void SettingUIManager::OnSensitivityUpdated(float sens) {
    _sensSlider->SetValue(sens);
}

void SettingUIManager::UpdateSensitivity() {
    SettingsManager::Instance()->UpdateSensitivity(_sensSlider->GetValue());
}

void SettingUIManager::OnOpenPanel() {
    // The channel returns an answer: true shows the menu buttons, false the in-game ones. It is
    // asked before the panel opens, so the answer describes the state before listeners hear of the
    // change.
    SetButtonsEnabledOnMenu(_onTapToPlayPanelStatusRequest->RaiseEvent());
    SetPanelStatus(true);
}

void SettingUIManager::OnClosePanel() {
    // The button groups stay as the last opening left them.
    SetPanelStatus(false);
}

void SettingUIManager::SetPanelStatus(bool status) {
    _onSettingsStatusChanged->RaiseEvent(status);
    _settingsPanel->SetActive(status);
    Vibrate(_vibrationType);
    // Closing sets the scale to 1 whatever it was before opening, so a slow-motion scale would not
    // come back. At 0, anything in the panel that moves by scaled time stands still.
    Engine::Time::SetScale(status ? 0 : 1);
}

void SettingUIManager::SetButtonsEnabledOnMenu(bool status) {
    _menuButtons->SetActive(status);
    _ingameButtons->SetActive(!status);
}

}  // namespace Game
