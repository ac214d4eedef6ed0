#include "engine/EngineRegistration.h"

#include "engine/assets/Registry.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/Template.h"

namespace Engine {

void RegisterEngine(Registry& registry) {
    registry.Add<ProjectSettings>("ProjectSettings");
    registry.Add<SceneAsset>("Scene");
    registry.Add<Template>("Template");
}

}  // namespace Engine
