/*
 * Keeps the player's health as a single number and sends its changes out through channels. A hit
 * sends the new value, while a restore sends only the signal; the current number can be asked for
 * through `_onPlayerHealthRequested`.
 */
#pragma once

#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"
#include "game/shared/audio/AudioEvent.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// The player's health: takes hits, announces them and reports death once.
class PlayerHealth : public Engine::Component {
public:
    static constexpr int kFullHealth = 100;

    static void Describe(Engine::Fields<PlayerHealth>& fields);

    /// The last hit may take the health below 0.
    void TakeDamage(int damage);
    void RestoreHealth();
    // Exactly 0 is already dead.
    bool IsPlayerAlive() const { return _health > 0; }
    // Gives the number as it stands, so after a fatal hit it may be below 0.
    int OnPlayerHealthRequested() const { return _health; }

private:
    void OnEnable() override { Listen(_onPlayerHealthRequested, &PlayerHealth::OnPlayerHealthRequested); }

    int _health = kFullHealth;
    Engine::HapticPreset _hitVibration = Engine::HapticPreset::MediumImpact;
    Engine::Ref<AudioEvent> _takeDamageSound;
    Engine::Ref<AudioEvent> _deathSound;
    Engine::Ref<Channels::IntEventChannelSO> _onPlayerTakeDamage;
    Engine::Ref<Channels::VoidEventChannelSO> _onPlayerDead;
    Engine::Ref<Channels::VoidEventChannelSO> _onPlayeHealthRestore;
    Engine::Ref<Channels::IntReturnEventChannelSO> _onPlayerHealthRequested;
};

}  // namespace Game
