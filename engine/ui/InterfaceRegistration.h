/*
 * Declares the single entry point for registering the interface's types.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterInterface(Registry& registry);

}  // namespace Engine
