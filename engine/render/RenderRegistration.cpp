/*
 * Enters the render types in the registry, each under a string equal to its class name. The string
 * is a key of its own: renaming a class doesn't change it.
 */
#include "engine/render/RenderRegistration.h"

#include "engine/assets/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Environment.h"
#include "engine/render/Markers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Engine {

void RegisterRender(Registry& registry) {
    registry.Add<Material>("Material");
    registry.Add<Mesh>("Mesh");
    registry.Add<ParticleEffect>("ParticleEffect");

    registry.Add<Camera>("Camera");
    registry.Add<ContactShadow>("ContactShadow");
    // This and `StillScenery` are markers without fields of their own; being enabled on an object
    // is all they say.
    registry.Add<DrawInFront>("DrawInFront");
    registry.Add<Environment>("Environment");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<PostProcessVolume>("PostProcessVolume");
    registry.Add<StillScenery>("StillScenery");
}

}  // namespace Engine
