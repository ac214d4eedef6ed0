/*
 * Applies damage and restores health, telling the rest of the game through event channels.
 */
#include "game/level/player/PlayerHealth.h"

#include "engine/assets/Fields.h"
#include "game/shared/audio/SoundManager.h"
#include "game/shared/audio/VibrationManager.h"

namespace Game {

void PlayerHealth::Describe(Engine::Fields<PlayerHealth>& fields) {
    fields.Add("_hitVibration", &PlayerHealth::_hitVibration);
    fields.Add("_takeDamageSound", &PlayerHealth::_takeDamageSound);
    fields.Add("_deathSound", &PlayerHealth::_deathSound);
    fields.Add("_onPlayerTakeDamage", &PlayerHealth::_onPlayerTakeDamage).Required();
    fields.Add("_onPlayerDead", &PlayerHealth::_onPlayerDead).Required();
    fields.Add("_onPlayeHealthRestore", &PlayerHealth::_onPlayeHealthRestore).Required();
    fields.Add("_onPlayerHealthRequested", &PlayerHealth::_onPlayerHealthRequested).Required();
}

void PlayerHealth::TakeDamage(int damage) {
    // Hits after death are dropped, so the death event is not raised again until health is
    // restored.
    if (!IsPlayerAlive()) return;
    Vibrate(_hitVibration);
    _health -= damage;
    // Listeners get the health after the hit, which may be negative: 10 less a hit of 25 sends
    // -15.
    _onPlayerTakeDamage->RaiseEvent(_health);
    if (IsPlayerAlive()) return PlaySound(*this, _takeDamageSound);
    PlaySound(*this, _deathSound);
    _onPlayerDead->RaiseEvent();
}

// Also revives a dead player, after which hits count again. `GameManager` calls this at the start
// of a level and at each advance.
void PlayerHealth::RestoreHealth() {
    _health = kFullHealth;
    _onPlayeHealthRestore->RaiseEvent();
}

}  // namespace Game
