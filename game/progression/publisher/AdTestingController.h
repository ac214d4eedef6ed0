#pragma once

#include "engine/scene/Component.h"
#include "game/shared/Instances.h"

namespace Game {

/// Adds two ad switches to the debug panel of a test device. They only hold their values.
class AdTestingController : public Engine::Component {
public:
    static Engine::Ref<AdTestingController> Instance() { return InstanceOf<AdTestingController>(); }

    bool DisableInterstitial = false;
    bool DisableRewarded = false;

private:
    void OnCreate() override { ClaimInstance(*this, Duplicate::DestroysItsObject); }
    void OnStart() override;
    void AddOptions();
    void AddSwitch(const char* label, bool& value);
};

}  // namespace Game
