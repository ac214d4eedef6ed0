#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace Sdk {

/// The Adjust attribution SDK: `Engine::Slot<IAdjust>()`. Its callbacks come on another thread.
class IAdjust {
public:
    virtual ~IAdjust() = default;

    /// The device's advertising id; empty when it cannot be had.
    virtual void GetGoogleAdId(Engine::Callback<void(const std::string& adId)> callback) = 0;
};

}  // namespace Sdk
