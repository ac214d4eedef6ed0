/*
 * Answers state queries from whatever ad `Current()` returns at the moment of the call, and
 * re-raises another ad's events as the events of the target it is given. Queries need no setup,
 * but events flow only once `Forward` or `ForwardCommon` has connected them.
 */
#include "ads/contract/AdProxy.h"

namespace QuorvaneGames::LumoraModule {

namespace {

// A null ad gives a value-initialized answer: false for a bool, a null pointer for a record.
template <class Answer>
Answer Ask(const IAd* ad, Answer (IAd::*question)() const) {
    return ad ? (ad->*question)() : Answer{};
}

}  // namespace

bool AdProxy::Enabled() const {
    return Ask(Current(), &IAd::Enabled);
}

bool AdProxy::IsLoaded() const {
    return Ask(Current(), &IAd::IsLoaded);
}

bool AdProxy::IsLoading() const {
    return Ask(Current(), &IAd::IsLoading);
}

bool AdProxy::IsShowing() const {
    return Ask(Current(), &IAd::IsShowing);
}

AdRecord AdProxy::Data() const {
    return Ask(Current(), &IAd::Data);
}

RevenueRecord AdProxy::RevenueData() const {
    return Ask(Current(), &IAd::RevenueData);
}

ErrorRecord AdProxy::ErrorData() const {
    return Ask(Current(), &IAd::ErrorData);
}

template <class... Args>
void AdProxy::Relay(Engine::Event<Args...>& from, Engine::Event<Args...>& to) {
    // The target is held by address, so it must outlive the subscription. Connecting the same pair
    // twice would raise the target twice for one event.
    _forwarders.push_back(from.Connect({&to, &Engine::Event<Args...>::Raise}));
}

void AdProxy::Forward(IAdFullScreen& from, IAdFullScreen& to) {
    ForwardCommon(from);
    Relay(from.FailedToShow, to.FailedToShow);
    Relay(from.Closed, to.Closed);
}

void AdProxy::Forward(IAdPartialScreen& from, IAdPartialScreen& to) {
    ForwardCommon(from);
    Relay(from.Hidden, to.Hidden);
    Relay(from.Destroyed, to.Destroyed);
}

// These go to this proxy's own events, so the `to` of the callers receives only what its format
// adds.
void AdProxy::ForwardCommon(IAd& from) {
    Relay(from.FailedToLoad, FailedToLoad);
    Relay(from.Loaded, Loaded);
    Relay(from.LoadedStatusChanged, LoadedStatusChanged);
    Relay(from.Shown, Shown);
    Relay(from.Clicked, Clicked);
    Relay(from.AdDataObtained, AdDataObtained);
    Relay(from.RevenueDataObtained, RevenueDataObtained);
    Relay(from.ErrorDataObtained, ErrorDataObtained);
}

}  // namespace QuorvaneGames::LumoraModule
