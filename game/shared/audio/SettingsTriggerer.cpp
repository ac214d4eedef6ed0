/*
 * Flips one player setting through the settings manager, then gives a haptic and a sound as
 * feedback. The three triggers are bound by name as methods, and they share one feedback step.
 */
#include "game/shared/audio/SettingsTriggerer.h"

#include "engine/assets/Fields.h"
#include "game/shared/audio/SoundManager.h"
#include "game/shared/audio/VibrationManager.h"
#include "game/shared/settings/SettingsManager.h"

namespace Tarnholt::Settings {

void SettingsTriggerer::Describe(Engine::Fields<SettingsTriggerer>& fields) {
    fields.Add("_vibrationType", &SettingsTriggerer::_vibrationType);
    fields.Add("_selectionAudioEvent", &SettingsTriggerer::_selectionAudioEvent);
    fields.Method("TriggerMusic", &SettingsTriggerer::TriggerMusic);
    fields.Method("TriggerSound", &SettingsTriggerer::TriggerSound);
    fields.Method("TriggerVibration", &SettingsTriggerer::TriggerVibration);
}

void SettingsTriggerer::TriggerMusic() const {
    Game::SettingsManager::Instance()->TriggerMusic();
    GiveFeedback();
}

void SettingsTriggerer::TriggerSound() const {
    // Flipped before the feedback, because the sound manager reads the setting when asked to play:
    // an `isSound` event is heard on switching sound on, but not on switching it off.
    Game::SettingsManager::Instance()->TriggerSound();
    GiveFeedback();
}

void SettingsTriggerer::TriggerVibration() const {
    // The same order makes switching vibration on felt and switching it off not.
    Game::SettingsManager::Instance()->TriggerVibration();
    GiveFeedback();
}

void SettingsTriggerer::GiveFeedback() const {
    Game::Vibrate(_vibrationType);
    Game::PlaySound(*this, _selectionAudioEvent);
}

}  // namespace Tarnholt::Settings
