/*
 * Keeps the latest event and passes it to the Firebase or Adjust service, looked up anew for each
 * sending.
 */
#include "game/progression/analytics/EventSender.h"

#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Ossoway.h"

namespace Tarnholt::Integration::EventBusiness {

using QuorvaneGames::OssowayModule::IAdjustAnalyticsService;
using QuorvaneGames::OssowayModule::IFirebaseAnalyticsService;
using QuorvaneGames::OssowayModule::Ossoway;
using QuorvaneGames::OssowayModule::Parameters;

void EventSender::Send(AnalyticsServiceType analyticsServiceType, std::string_view eventName,
                       Engine::ValueMap parameters) {
    // Both members are set before either service is called, since the sending methods read only
    // them. The name is copied into a string, so the caller's view need not outlive the call.
    _eventName = eventName;
    _parameters = std::move(parameters);
    if (analyticsServiceType == AnalyticsServiceType::Firebase) {
        SendToFirebase();
    } else {
        SendToAdjust();
    }
}

void EventSender::SendToFirebase() const {
    if (auto* firebaseService = Ossoway::Service<IFirebaseAnalyticsService>()) {
        firebaseService->SendCustom(_eventName, _parameters.empty() ? Parameters() : Parameters(_parameters));
    }
}

void EventSender::SendToAdjust() const {
    // The kept parameters stay behind here: Adjust is handed nullopt in their place.
    if (auto* adjustService = Ossoway::Service<IAdjustAnalyticsService>())
        adjustService->SendCustom(_eventName, std::nullopt);
}

}  // namespace Tarnholt::Integration::EventBusiness
