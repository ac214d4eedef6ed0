#pragma once

#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"
#include "game/shared/Instances.h"

namespace Tarnholt::AudioVibrationSystem::Manager {

/// Plays haptics while the player's vibration setting is on.
class VibrationManager : public Engine::Component {
public:
    static Engine::Ref<VibrationManager> Instance() { return Game::InstanceOf<VibrationManager>(); }

    void TriggerVibration(Engine::HapticPreset presetType) const;
    /// A constant vibration: amplitude and frequency from 0 to 1, and its seconds.
    void TriggerVibration(float emphasisAmplitude, float emphasisFrequency, float duration) const;

private:
    void OnCreate() override { Game::ClaimInstance(*this, Game::Duplicate::DestroysItsObject); }
};

}  // namespace Tarnholt::AudioVibrationSystem::Manager

namespace Game {

using Tarnholt::AudioVibrationSystem::Manager::VibrationManager;

/// Through the vibration manager. Without one nothing is felt.
void Vibrate(Engine::HapticPreset preset);

}  // namespace Game
