/*
 * Gives the event types a common way to start their parameters and to send through a sender of
 * their own.
 */
#include "game/progression/analytics/EventBusiness.h"

namespace Tarnholt::Integration::EventBusiness {

Engine::ValueMap EventBusiness::GetFreshParametersWithLevelIndex(int level) {
    return {{"level_index", std::to_string(level)}};
}

void EventBusiness::Send(AnalyticsServiceType serviceType, std::string_view eventName, Engine::ValueMap parameters) {
    _eventSender.Send(serviceType, eventName, std::move(parameters));
}

void EventBusiness::SendAll(std::string_view eventName, Engine::ValueMap parameters) {
    _eventSender.Send(AnalyticsServiceType::Firebase, eventName, std::move(parameters));
    // Sends the name that the call above has just kept, so the order matters: reversed, Adjust
    // would get the previous event's name.
    _eventSender.SendToAdjust();
}

}  // namespace Tarnholt::Integration::EventBusiness
