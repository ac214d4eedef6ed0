#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Keeps its object across scene loads.
class PersistentObjectsController : public Engine::Component {
private:
    void OnCreate() override { Owner().KeepAcrossLoads(); }
};

}  // namespace Game
