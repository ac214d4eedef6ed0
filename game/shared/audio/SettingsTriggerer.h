#pragma once

#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"
#include "game/shared/audio/AudioEvent.h"

namespace Tarnholt::Settings {

/// What the settings panel's switches call: flips a setting, then gives feedback as far as the new settings allow.
class SettingsTriggerer : public Engine::Component {
public:
    static void Describe(Engine::Fields<SettingsTriggerer>& fields);

    void TriggerMusic() const;
    void TriggerSound() const;
    void TriggerVibration() const;

private:
    void GiveFeedback() const;

    Engine::HapticPreset _vibrationType = Engine::HapticPreset::Selection;
    Engine::Ref<Game::AudioEvent> _selectionAudioEvent;
};

}  // namespace Tarnholt::Settings
