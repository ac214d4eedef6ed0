#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"

namespace Tarnholt::Events::Channels {

/// An event as an asset, so that components meet by naming the same one in their data. It keeps no last value.
/// A component hears or answers one with `Listen(_channel, &Class::Method)` in its `OnEnable`.
template <class Answer, class... Arguments>
class Channel : public Engine::Asset {
public:
    using Event = Engine::BasicEvent<Answer(Arguments...)>;
    using Listener = typename Event::Listener;

    /// Calls every listener in order. Gives the last one's answer; false, 0 or none when nobody listens.
    Answer RaiseEvent(Arguments... arguments) const { return onEventRaised.Raise(arguments...); }

    [[nodiscard]] Engine::Subscription Connect(const Listener& listener) { return onEventRaised.Connect(listener); }

    Event onEventRaised;
};

template <class... Payload>
using BroadcastChannel = Channel<void, Payload...>;

template <class Answer, class... Arguments>
using RequestChannel = Channel<Answer, Arguments...>;

}  // namespace Tarnholt::Events::Channels
