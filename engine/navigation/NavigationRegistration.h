/*
 * Declares the function that enters the navigation components in a registry.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterNavigation(Registry& registry);

}  // namespace Engine
