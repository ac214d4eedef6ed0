#pragma once

namespace Engine {
class Registry;
}

namespace App {

/// Registers every floor's types and load-time hooks, and connects what the lower floors need of the higher ones.
void RegisterEverything(Engine::Registry& registry);

}  // namespace App
