#pragma once

#include "engine/render/Roster.h"

// Components that say how everything at and below their object is drawn.
namespace Engine {

/// Its opaque meshes are merged into a few chunks and cast the sun's shadows. One that changes after all is taken out.
class StillScenery : public Rostered<StillScenery> {};

/// Its meshes and particles are drawn over the world, so that hands and gun never poke into a wall.
class DrawInFront : public Rostered<DrawInFront> {};

}  // namespace Engine
