#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "framework/consent/DataUsageConsentConfig.h"
#include "framework/modules/Module.h"

namespace QuorvaneGames::DataUsageConsent {

enum class UserResponse : std::int32_t { Unknown, Yes, No };
enum class UserAdTrackingState : std::uint8_t { Unknown, NotAllowed, Allowed };

class DataUsageConsentDebugger;

/// Asks the player, once, to agree to the use of their data, and finds out which privacy rules apply to the device.
///
/// With a stored answer it reports at once, before the area is known; without one, when the prompt is dismissed. Its
/// result says only whether the geolocation check had failed by then, so waiters treat both results alike.
class DataUsageConsentManager final
    : public Fenwark::Module<DataUsageConsentManager, DataUsageConsentConfig, DataUsageConsentDebugger> {
public:
    /// Load-time hook, after the first scene.
    static void Inject();

    /// The stored answer.
    static UserResponse UserConsent();
    static void SetUserConsent(UserResponse response);

    static bool IsGDPRRequired() { return Instance()._currentArea == Area::EuropeEconomicArea; }
    static bool IsCCPARequired() { return Instance()._currentArea == Area::California; }
    /// The geolocation check has failed.
    static bool GDPRFailure() { return Instance()._gdprFailure; }

    // This platform has neither a tracking permission nor a vendor's consent form.
    static UserAdTrackingState UserAdTracking() { return UserAdTrackingState::Unknown; }
    static void UpdateUmpConsent() {}

private:
    using Area = DataUsageConsentConfig::Area;

    void OnInitialize(Fenwark::ResultCallback setResult) override;

    Engine::Routine CheckGeolocation();
    void ReadGeolocation(const std::string& body);
    void OnGeolocationTimeout();
    void FailGeolocation(std::string_view reason);

    Engine::Routine ContinueWithUserResponse();
    void ReportResult();

    Fenwark::ResultCallback _setResult;
    Engine::RoutineHandle _geolocation;
    Area _currentArea = Area::Safe;
    bool _gdprFailure = false;
};

}  // namespace QuorvaneGames::DataUsageConsent
