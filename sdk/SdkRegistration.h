#pragma once

namespace Engine {
class Registry;
}

namespace Sdk {

/// Registers the stand-ins' types and provides a stand-in for every vendor SDK.
void RegisterSdk(Engine::Registry& registry);

}  // namespace Sdk
