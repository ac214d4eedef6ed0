/*
 * Names an ad by its dynamic type, so a derived class gets its own name without an override.
 */
#include "ads/contract/IAd.h"

#include "engine/core/Names.h"

namespace QuorvaneGames::LumoraModule {

std::string IAd::ToString() const {
    return Engine::TypeName(typeid(*this));
}

}  // namespace QuorvaneGames::LumoraModule
