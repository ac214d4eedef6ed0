#pragma once

#include "engine/scene/Component.h"

namespace Tarnholt::Managers {

/// Marks the object that looks after ads. The advertising module shows the banner by itself.
class AdBannerController : public Engine::Component {};

}  // namespace Tarnholt::Managers
