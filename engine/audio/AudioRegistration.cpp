#include "engine/audio/AudioRegistration.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/assets/Registry.h"

namespace Engine {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioClip>("AudioClip");
    registry.Add<AudioSource>("AudioSource");
}

}  // namespace Engine
