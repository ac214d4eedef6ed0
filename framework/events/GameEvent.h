#pragma once

#include "engine/core/Event.h"

namespace QuorvaneGames::Fenwark::inline Utilities {

/// `GameEvent<>` is a plain signal; `GameEvent<T>` carries data.
template <class... Data>
using GameEvent = Engine::Event<Data...>;

}  // namespace QuorvaneGames::Fenwark::inline Utilities
