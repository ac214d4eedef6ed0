#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "sdk/adjust/AdjustRecords.h"

namespace Sdk {

/// The Adjust attribution SDK: `Engine::Slot<IAdjust>()`. Call it on the main thread; its callbacks come on another.
class IAdjust {
public:
    virtual ~IAdjust() = default;

    /// The device's advertising id; empty when it cannot be had.
    virtual void GetGoogleAdId(Engine::Callback<void(const std::string& adId)> callback) = 0;

    virtual void Start(const AdjustConfig& config) = 0;
    /// The attribution id; empty until the SDK has heard from its servers, in this launch or an earlier one.
    virtual std::string GetAdid() = 0;
    virtual void AppWillOpenUrl(const std::string& url) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void SetOfflineMode(bool offline) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;

    virtual void TrackEvent(const AdjustEvent& event) = 0;
    virtual void TrackAdRevenue(const AdjustAdRevenue& adRevenue) = 0;
    virtual void TrackAdRevenue(const std::string& source, const std::string& payload) = 0;
};

}  // namespace Sdk
