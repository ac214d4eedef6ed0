/*
 * Declares the function through which RegisterEngine adds the animation types.
 */
#pragma once

namespace Engine {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace Engine
