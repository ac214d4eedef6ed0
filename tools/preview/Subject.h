#pragma once

#include <memory>
#include <string>

#include "engine/render/Bounds.h"
#include "engine/scene/SceneObject.h"
#include "tools/preview/Options.h"

namespace Preview {

/// Puts a mesh, a particle effect, a template or a scene into the active scene. `name` is an asset's path or file, or
/// the asset itself as JSON.
void Place(const std::string& name, const Options& options);

/// Shows that moment of the state or clip that the options name, if they name one.
void PoseAnimators(const Options& options, float seconds);

/// Of all the meshes and particles that are showing.
Engine::Bounds SceneBounds();
std::size_t SceneTriangles();

}  // namespace Preview
