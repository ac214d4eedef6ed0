#pragma once

namespace Engine {
class Registry;
}

namespace QuorvaneGames::OssowayModule {

/// Registers the analytics module's settings and load-time hook, and those of its five back-ends.
void RegisterAnalytics(Engine::Registry& registry);

}  // namespace QuorvaneGames::OssowayModule
