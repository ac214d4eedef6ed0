#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/progression/analytics/EventSender.h"

namespace Tarnholt::Integration::EventBusiness {

/// Forms the analytics events of one topic.
class EventBusiness : public Engine::Component {
public:
    /// `level` counts from 1.
    static Engine::ValueMap GetFreshParametersWithLevelIndex(int level);

    void Send(AnalyticsServiceType serviceType, std::string_view eventName, Engine::ValueMap parameters = {});
    /// To Firebase, then to Adjust.
    void SendAll(std::string_view eventName, Engine::ValueMap parameters = {});

protected:
    EventBusiness() = default;

private:
    EventSender _eventSender;
};

}  // namespace Tarnholt::Integration::EventBusiness
