/*
 * Declares the component behind the settings panel, which listens to four setting channels, raises
 * one when it opens or closes, and asks another which buttons to show.
 */
#pragma once

#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Image;
class Slider;
class Sprite;
}  // namespace Engine

namespace Game {

/// The settings panel: it shows the settings, and holds game time still while it is open.
class SettingUIManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<SettingUIManager>& fields);

    // Chooses the button group first, then opens the panel and stops game time.
    void OnOpenPanel();
    void OnClosePanel();
    /// Hands the slider's value to the settings.
    void UpdateSensitivity();

private:
    void OnEnable() override;
    void OnSoundUpdated(bool status);
    void OnMusicUpdated(bool status);
    void OnVibrationUpdated(bool status);
    void OnSensitivityUpdated(float sens);
    // True opens and false closes; both directions vibrate and notify listeners.
    void SetPanelStatus(bool status);
    // True selects the menu group and false the in-game group, so exactly one of the two is
    // switched on.
    void SetButtonsEnabledOnMenu(bool status);

    Engine::Ref<Engine::SceneObject> _menuButtons;
    Engine::Ref<Engine::SceneObject> _ingameButtons;
    Engine::HapticPreset _vibrationType = Engine::HapticPreset::Selection;
    Engine::Ref<Engine::SceneObject> _settingsPanel;
    Engine::Ref<Engine::Image> _soundButton;
    // Each setting has an on and an off sprite, and its button's image is swapped between them.
    Engine::Ref<Engine::Sprite> _soundOnIMG;
    Engine::Ref<Engine::Sprite> _soundOffIMG;
    Engine::Ref<Engine::Image> _musicButton;
    Engine::Ref<Engine::Sprite> _musicOnIMG;
    Engine::Ref<Engine::Sprite> _musicOffIMG;
    Engine::Ref<Engine::Image> _vibrationButton;
    Engine::Ref<Engine::Sprite> _vibrationOnIMG;
    Engine::Ref<Engine::Sprite> _vibrationOffIMG;
    // Used both ways: it shows an incoming sensitivity and supplies the value that
    // UpdateSensitivity hands on.
    Engine::Ref<Engine::Slider> _sensSlider;
    Engine::Ref<Channels::BoolEventChannelSO> _onSoundUpdated;
    Engine::Ref<Channels::BoolEventChannelSO> _onVibrationUpdated;
    Engine::Ref<Channels::BoolEventChannelSO> _onMusicUpdated;
    Engine::Ref<Channels::FloatEventChannelSO> _onSensitivityUpdated;
    Engine::Ref<Channels::BoolEventChannelSO> _onSettingsStatusChanged;
    // Unlike the other channels, raising this one yields a bool, which OnOpenPanel uses at once.
    Engine::Ref<Channels::BoolReturnEventChannelSO> _onTapToPlayPanelStatusRequest;
};

}  // namespace Game
