#pragma once

#include "sdk/adjust/IAdjust.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

class AdjustStandIn final : public IAdjust, StandIn {
public:
    AdjustStandIn() : StandIn("adjust") {}

    void GetGoogleAdId(Engine::Callback<void(const std::string& adId)> callback) override;
};

}  // namespace Sdk
