/*
 * Binds the two setting flags to asset data; derived events take them over through
 * `Base<AudioEvent>()`.
 */
#include "game/shared/audio/AudioEvent.h"

#include "engine/assets/Fields.h"

namespace Tarnholt::AudioVibrationSystem::Audio {

void AudioEvent::Describe(Engine::Fields<AudioEvent>& fields) {
    fields.Add("isSound", &AudioEvent::isSound);
    fields.Add("isMusic", &AudioEvent::isMusic);
}

}  // namespace Tarnholt::AudioVibrationSystem::Audio
