#pragma once

#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "framework/start/InitializationResult.h"

namespace QuorvaneGames::OssowayModule {

/// An event's parameters, by name and in order. Some back-ends tell none from an empty list.
using Parameters = std::optional<Engine::ValueMap>;

/// An analytics back-end. It may be called at any time: a vendor's back-end holds what comes before it has started,
/// and never sends anything after a failed start.
class IAnalyticsService : public virtual Fenwark::IStartable {
public:
    virtual void SendCustom(const std::string& eventName, const Parameters& parameters) = 0;
};

}  // namespace QuorvaneGames::OssowayModule
