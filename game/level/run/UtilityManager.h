#pragma once

#include "game/shared/Instances.h"

namespace Game {

/// Tells touches that are meant for the interface from those meant for the fight.
class UtilityManager : public Engine::Component {
public:
    static Engine::Ref<UtilityManager> Instance() { return InstanceOf<UtilityManager>(); }

    /// Whether the first finger, or else the mouse, is over anything that stops touches.
    static bool IsOverUI();

private:
    void OnCreate() override { ClaimInstance(*this, Duplicate::RemovesItself); }
};

}  // namespace Game
