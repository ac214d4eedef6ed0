/*
 * Moves an object to the root of the level above it, or leaves it without a parent if there is
 * none.
 */
#include "game/level/run/Level.h"

#include "engine/scene/SceneObject.h"

namespace Game {

void DetachWithinLevel(Engine::SceneObject& object) {
    const Engine::Ref<Level> level = object.GetComponentInParent<Level>();
    object.SetParent(level ? &level->Owner() : nullptr);
}

}  // namespace Game
