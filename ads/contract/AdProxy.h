#pragma once

#include <vector>

#include "ads/contract/IAd.h"

namespace QuorvaneGames::LumoraModule {

/// An ad that stands for another one and answers with its state; without one, with false or null.
class AdProxy : public virtual IAd {
public:
    bool Enabled() const override;
    bool IsLoaded() const override;
    bool IsLoading() const override;
    bool IsShowing() const override;
    AdRecord Data() const final;
    RevenueRecord RevenueData() const final;
    ErrorRecord ErrorData() const final;

protected:
    virtual IAd* Current() const = 0;

    // Each raises an event of `to` whenever `from` raises its own of that name, until `StopForwarding`.
    void Forward(IAdFullScreen& from, IAdFullScreen& to);
    void Forward(IAdPartialScreen& from, IAdPartialScreen& to);
    /// Only the events that every format has.
    void ForwardCommon(IAd& from);
    void StopForwarding() { _forwarders.clear(); }

private:
    template <class... Args>
    void Relay(Engine::Event<Args...>& from, Engine::Event<Args...>& to);

    std::vector<Engine::Subscription> _forwarders;
};

}  // namespace QuorvaneGames::LumoraModule
