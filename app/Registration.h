#pragma once

namespace Engine {
class Registry;
}

namespace App {

/// Registers every floor's types and load-time hooks, and connects what the lower floors need of the higher ones.
void RegisterEverything(Engine::Registry& registry);
/// The same for a runtime whose engine has already registered itself, as a test's has.
void RegisterAboveEngine(Engine::Registry& registry);

}  // namespace App
