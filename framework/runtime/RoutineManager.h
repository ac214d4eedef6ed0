#pragma once

#include "framework/start/SingletonBehaviour.h"

namespace QuorvaneGames::Fenwark::inline Managers {

/// Hosts the routines of code that has no scene object of its own; see `Routines::Extensions::Start`.
class RoutineManager final : public SingletonBehaviour<RoutineManager> {};

}  // namespace QuorvaneGames::Fenwark::inline Managers
