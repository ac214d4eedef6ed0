#include "game/level/LevelRegistration.h"

#include "game/level/channels/Channels.h"

namespace Game {

void RegisterLevel(Engine::Registry& registry) {
    Channels::RegisterChannels(registry);
}

}  // namespace Game
