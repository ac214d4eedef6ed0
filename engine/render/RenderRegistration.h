/*
 * Declares the call that enters the render types in a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace Engine
