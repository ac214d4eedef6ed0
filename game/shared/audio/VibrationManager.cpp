/*
 * Lets haptics through only while the vibration setting is on, which is read anew on each call, so
 * that a change takes effect at once. Both forms of trigger play on the shared haptics object.
 */
#include "game/shared/audio/VibrationManager.h"

#include "game/shared/settings/SettingsManager.h"

namespace Tarnholt::AudioVibrationSystem::Manager {
namespace {

bool IsVibrationOn() {
    const auto settings = Game::SettingsManager::Instance();
    // No settings manager counts as on.
    return !settings || settings->Vibration();
}

}  // namespace

void VibrationManager::TriggerVibration(Engine::HapticPreset presetType) const {
    if (IsVibrationOn()) Engine::Slot<Engine::Haptics>().PlayPreset(presetType);
}

void VibrationManager::TriggerVibration(float emphasisAmplitude, float emphasisFrequency, float duration) const {
    if (!IsVibrationOn()) return;
    auto& haptics = Engine::Slot<Engine::Haptics>();
    // Set before each constant vibration, since the object is shared and need not still hold this
    // preset.
    haptics.fallbackPreset = Engine::HapticPreset::LightImpact;
    haptics.PlayConstant(emphasisAmplitude, emphasisFrequency, duration);
}

}  // namespace Tarnholt::AudioVibrationSystem::Manager

namespace Game {

void Vibrate(Engine::HapticPreset preset) {
    if (const auto manager = VibrationManager::Instance()) manager->TriggerVibration(preset);
}

}  // namespace Game
