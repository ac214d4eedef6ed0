#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Marks the object that holds the guns' stats.
class SceneWeaponsStatCreator : public Engine::Component {};

}  // namespace Game
