#pragma once

#include "engine/scene/Component.h"

namespace Tarnholt::Integration::EventBusiness {

/// Marks an object from which events are tried out by hand.
class EventBusinessTester : public Engine::Component {};

}  // namespace Tarnholt::Integration::EventBusiness
