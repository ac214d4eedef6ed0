#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class Image;
class SceneObject;
}  // namespace Engine

namespace Routines::Extensions {

/// Runs the routine on the `RoutineManager`, so that it outlives whoever started it. Its first step runs now.
Engine::RoutineHandle Start(Engine::Routine routine);
void Stop(const Engine::RoutineHandle& handle);

// Each goes from the current value to its target in so many seconds of game time, and ends exactly there.

/// To a scale of 1.
Engine::Routine ScaleIn(Engine::Ref<Engine::SceneObject> transform, float duration);
/// To a scale of 0.
Engine::Routine ScaleOut(Engine::Ref<Engine::SceneObject> transform, float duration);
/// To an alpha of 1.
Engine::Routine FadeIn(Engine::Ref<Engine::Image> image, float duration);
/// To an alpha of 0.
Engine::Routine FadeOut(Engine::Ref<Engine::Image> image, float duration);

}  // namespace Routines::Extensions
