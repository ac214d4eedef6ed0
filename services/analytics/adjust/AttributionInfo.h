#pragma once

#include "engine/core/Callback.h"
#include "sdk/adjust/AdjustRecords.h"

namespace QuorvaneGames::OssowayModule::Services::Adjust {

/// Where an install came from. Callers read the SDK's own fields, so its record serves as it is.
using IAttributionInfo = Sdk::AdjustAttribution;
using AttributionInfo = Sdk::AdjustAttribution;
using AttributionChangedDelegate = Engine::Callback<void(const IAttributionInfo& attributionInfo)>;

/// The attribution before the SDK has reported one: empty texts, and a cost of 0.
struct NullAttribution {
    static IAttributionInfo Instance() { return {.costAmount = 0.0}; }
};

}  // namespace QuorvaneGames::OssowayModule::Services::Adjust
