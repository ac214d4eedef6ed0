/*
 * Plays one configured sound per call, each through the shared PlaySound with this component
 * passed along. Nothing here records what is playing, so order and timing rest with the
 * animations.
 */
#pragma once

#include "game/shared/audio/SoundManager.h"

namespace Game {

/// The sounds of handling a gun, for the events of its animations to call.
class WeaponSoundManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponSoundManager>& fields);

    void TriggerReloadStartSound() const { PlaySound(*this, _reloadStartSound); }
    void TriggerReloadMidSound() const { PlaySound(*this, _reloadMidSound); }
    void TriggerReloadEndSound() const { PlaySound(*this, _reloadEndSound); }
    void TriggerBoltJammerSound() const { PlaySound(*this, _boltJammerSound); }
    void TriggerAmmoDropSound() const { PlaySound(*this, _dropAmmoSound); }

private:
    // Describe does not require these, so PlaySound may be handed an empty one.
    Engine::Ref<AudioEvent> _reloadStartSound;
    Engine::Ref<AudioEvent> _reloadMidSound;
    Engine::Ref<AudioEvent> _reloadEndSound;
    Engine::Ref<AudioEvent> _boltJammerSound;
    Engine::Ref<AudioEvent> _dropAmmoSound;
};

}  // namespace Game
