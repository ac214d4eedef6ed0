/*
 * Plays the start of the gaming services: `InitializeAsync` ends by taking on the state that the
 * settings name, and `State` reports it. Until that work has run the state is `Uninitialized`; it
 * does not pass through `Initializing` on the way.
 */
#pragma once

#include <atomic>

#include "sdk/gaming/IGamingServices.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

struct GamingServicesKeys : StandInKeys {
    static void Describe(Engine::Fields<GamingServicesKeys>& fields) {
        fields.Base<StandInKeys>();
        fields.Add("state", &GamingServicesKeys::state);
    }

    /// Once started.
    ServicesState state = ServicesState::Initialized;
};

class GamingServicesStandIn final : public IGamingServices, StandIn {
public:
    GamingServicesStandIn() : StandIn("gamingServices") {}

    Engine::Pending<> InitializeAsync(const InitializationOptions& options) override {
        Record("Initialize", {{"environmentName", options.environmentName}});
        // The setting is read at the call and captured by value, which leaves the work nothing to
        // touch but the atomic `_state`.
        return Task("Initialize", [this, state = Keys<GamingServicesKeys>().state] { _state = state; });
    }
    ServicesState State() const override { return _state; }
    void SetExternalUserId(const std::string& userId) override { Record("SetExternalUserId", {{"userId", userId}}); }

private:
    // Atomic, so that `State` can be asked while the work of `InitializeAsync` sets it.
    std::atomic<ServicesState> _state = ServicesState::Uninitialized;
};

}  // namespace Sdk
