#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

// What barrels, breakable props and zombies share when they come apart.
namespace Game::Debris {

using Objects = std::vector<Engine::Ref<Engine::SceneObject>>;

/// How long the parts of a prop, and the prop itself, stay after it has come apart.
inline constexpr float kSeconds = 2;

/// Hands a prop's parts over to physics, for `kSeconds`.
void Scatter(const Objects& parts);
/// Shows a piece that was hidden on a body, and leaves it to itself for as long as its level lasts.
void Release(Engine::SceneObject& piece);
/// Pushes the loose bodies within a radius away from its centre.
void Blast(const Engine::Vec3& centre, float radius, float force);
/// For the asset check: each must have a rigid body.
void CheckParts(const Objects& parts, const Engine::Reader& reader);

}  // namespace Game::Debris
