#pragma once

namespace Engine {

class Registry;

/// Registers the engine's own components and assets.
void RegisterEngine(Registry& registry);

}  // namespace Engine
