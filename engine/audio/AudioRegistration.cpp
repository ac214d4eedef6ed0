/*
 * Makes the audio classes known to the registry under the names that data uses for them.
 */
#include "engine/audio/AudioRegistration.h"

#include "engine/assets/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioClip>("AudioClip");
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace Engine
