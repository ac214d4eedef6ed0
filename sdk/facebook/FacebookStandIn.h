/*
 * Stands in for the Facebook SDK: `Init` gets its outcome from `Answer`, and the other calls are
 * recorded whether or not `Init` came first.
 */
#pragma once

#include <atomic>

#include "sdk/facebook/IFacebook.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

class FacebookStandIn final : public IFacebook, StandIn {
public:
    FacebookStandIn() : StandIn("facebook") {}

    void Init(Engine::Action onComplete) override {
        Record("Init");
        Answer("Init", [this, onComplete](bool succeeded) {
            // Set before `onComplete`, since the callback reads `IsInitialized` to learn the
            // outcome; it is called after a failure too.
            _initialized = succeeded;
            onComplete();
        });
    }
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override { Record("ActivateApp"); }
    void SetAdvertiserTrackingEnabled(bool enabled) override {
        Record("SetAdvertiserTrackingEnabled", {{"enabled", enabled}});
    }

private:
    // Atomic, as the answer arrives on another thread than the one that may be asking.
    std::atomic<bool> _initialized = false;
};

}  // namespace Sdk
