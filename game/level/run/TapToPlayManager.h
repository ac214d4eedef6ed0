/*
 * Declares the component that stands between the tap-to-play panel and the rest of the run. It
 * tells others about the tap, takes orders to show or hide the panel, and answers whether the
 * panel is up.
 */
#pragma once

#include <vector>

#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Button;
}

namespace Game {

/// Shows the tap-to-play panel and starts the level at the tap. It must not sit on the panel that it hides.
class TapToPlayManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<TapToPlayManager>& fields);

    // Shows the panel before it may be tapped. The event on _onTapToPlayReadyToClick later opens
    // it again with a working button.
    void OpenTapToPlayNonInteractible() const { Open(false); }
    /// What the tap area calls.
    void OnTapToPlayAreaClick() const;

private:
    void OnEnable() override;
    void Open(bool interactable) const;
    void OnTapToPlayReadyToClick() const { Open(true); }
    void SetTapToPlayStatus(bool status) const;
    void SetTapToPlayMenuButtons(bool hidden) const;
    // The answer comes from the object itself and not from a stored flag, so it also holds when
    // something else switches the panel.
    bool OnTapToPlayPanelStatusRequest() const { return _tapToPlayOBJ->ActiveSelf(); }

    Engine::HapticPreset _vibrationType = Engine::HapticPreset::LightImpact;
    Engine::Ref<Engine::SceneObject> _tapToPlayOBJ;
    Engine::Ref<Engine::Button> _tapToPlayButton;
    // Shown and hidden together with the panel, and also switched by the settings. The list may be
    // empty.
    std::vector<Engine::Ref<Engine::SceneObject>> _tapToPlayMenuButtons;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayClicked;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onLevelIndexRequested;
    // Both raised and listened to by this component.
    Engine::Ref<Channels::BoolEventChannelSO> _setTapToPlayStatus;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayReadyToClick;
    Engine::Ref<Channels::BoolReturnEventChannelSO> _onTapToPlayPanelStatusRequest;
    Engine::Ref<Channels::BoolEventChannelSO> _onSettingsStatusChanged;
};

}  // namespace Game
