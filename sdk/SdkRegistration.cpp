#include "sdk/SdkRegistration.h"

#include "engine/assets/Registry.h"

namespace Sdk {

void RegisterSdk(Engine::Registry& /*registry*/) {}

}  // namespace Sdk
