#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Names.h"

namespace QuorvaneGames::Fenwark::inline Utilities::QGUtility {

/// The settings asset "Config/" + T's name. Once found it is kept, so reading it is cheap; a missing one gives an empty
/// reference and is looked for again at the next call.
template <class T>
Engine::Ref<T> LoadConfig() {
    struct Kept {
        Engine::Ref<T> config;
    };
    Engine::Ref<T>& config = Engine::Slot<Kept>().config;
    if (!config) config = Engine::Slot<Engine::AssetLibrary>().Find<T>("Config/" + Engine::TypeName<T>());
    return config;
}

}  // namespace QuorvaneGames::Fenwark::inline Utilities::QGUtility
