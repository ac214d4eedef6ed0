#pragma once

#include <string_view>

#include "framework/logging/Logging.h"
#include "services/analytics/Ossoway.h"
#include "services/analytics/absent/IGameAnalyticsService.h"
#include "services/analytics/absent/IGamingServicesAnalyticsService.h"

namespace QuorvaneGames::OssowayModule::Services {

/// Stands in for a back-end that the game does not ship: its result is fixed, and every operation only warns.
template <class Derived, class Interface, Fenwark::InitializationResult Result>
class NullService : public Interface {
public:
    /// Load-time hook, before the first scene.
    static void Inject() { Ossoway::RegisterService(Engine::Slot<Derived>()); }

    void Initialize() final {}
    bool Ready() const final { return false; }
    void WhenReady(Fenwark::ResultCallback callback) final { callback(Result); }
    void SendCustom(const std::string& /*eventName*/, const Parameters& /*parameters*/) final { Unavailable(); }

private:
    void Unavailable() final { QuorvaneGames::Utilities::Extensions::Warning(*this, Derived::kWarning); }
};

namespace GamingServices {

struct NullGamingServicesAnalyticsService final
    : NullService<NullGamingServicesAnalyticsService, IGamingServicesAnalyticsService,
                  Fenwark::InitializationResult::Initialized> {
    static constexpr std::string_view kWarning =
        "You are using gaming services analytics service without importing it! Is this intentional?";
};

}  // namespace GamingServices

namespace GameAnalytics {

struct NullGameAnalyticsService final
    : NullService<NullGameAnalyticsService, IGameAnalyticsService, Fenwark::InitializationResult::FailedToInitialize> {
    static constexpr std::string_view kWarning =
        "You are using game analytics service without importing it! Is this intentional?";
};

}  // namespace GameAnalytics

}  // namespace QuorvaneGames::OssowayModule::Services
