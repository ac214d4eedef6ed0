#include "ads/AdsRegistration.h"

#include "engine/assets/Registry.h"

namespace QuorvaneGames {

void RegisterAds(Engine::Registry& /*registry*/) {}

}  // namespace QuorvaneGames
