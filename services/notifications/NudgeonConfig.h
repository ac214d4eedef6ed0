#pragma once

#include "framework/modules/ModuleConfig.h"

namespace QuorvaneGames::NudgeonModule {

class NudgeonConfig final : public Fenwark::ModuleConfig {
public:
    static void Describe(Engine::Fields<NudgeonConfig>& fields);

    bool InternetRequired() const override { return false; }

    // The hours of the local day in which a notification may be delivered, both included.
    float timeRangeStart = 7;
    float timeRangeEnd = 22;
};

}  // namespace QuorvaneGames::NudgeonModule
