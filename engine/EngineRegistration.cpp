/*
 * Fills a registry with the engine's types, each under the name by which data files and lookups
 * refer to it. Four are added here and the rest by one function for each area. Renaming an entry
 * breaks the data that uses the old name.
 */
#include "engine/EngineRegistration.h"

#include "engine/animation/AnimationRegistration.h"
#include "engine/assets/Palette.h"
#include "engine/assets/Registry.h"
#include "engine/audio/AudioRegistration.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/render/RenderRegistration.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Template.h"
#include "engine/ui/InterfaceRegistration.h"

namespace Engine {

void RegisterEngine(Registry& registry) {
    registry.Add<Palette>("Palette");
    registry.Add<ProjectSettings>("ProjectSettings");
    registry.Add<SceneAsset>("Scene");
    registry.Add<Template>("Template");
    RegisterRender(registry);
    RegisterAnimation(registry);
    RegisterAudio(registry);
    RegisterInterface(registry);
    RegisterPhysics(registry);
    RegisterNavigation(registry);
}

}  // namespace Engine
