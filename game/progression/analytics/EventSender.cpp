#include "game/progression/analytics/EventSender.h"

namespace Tarnholt::Integration::EventBusiness {

void EventSender::Send(AnalyticsServiceType analyticsServiceType, std::string_view eventName,
                       Engine::ValueMap parameters) {
    _eventName = eventName;
    _parameters = std::move(parameters);
    if (analyticsServiceType == AnalyticsServiceType::Firebase) {
        SendToFirebase();
    } else {
        SendToAdjust();
    }
}

void EventSender::SendToFirebase() const {}

void EventSender::SendToAdjust() const {}

}  // namespace Tarnholt::Integration::EventBusiness
