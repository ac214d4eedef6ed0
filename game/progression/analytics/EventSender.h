#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace Tarnholt::Integration::EventBusiness {

enum class AnalyticsServiceType { Firebase, Adjust };

/// Hands events to the analytics back-ends. An event for a back-end that is not registered is dropped.
class EventSender {
public:
    /// Keeps the event and sends it to one back-end.
    void Send(AnalyticsServiceType analyticsServiceType, std::string_view eventName, Engine::ValueMap parameters = {});

    // These two send the event that was last kept.
    void SendToFirebase() const;
    /// Adjust gets the name alone.
    void SendToAdjust() const;

private:
    std::string _eventName;
    Engine::ValueMap _parameters;
};

}  // namespace Tarnholt::Integration::EventBusiness
