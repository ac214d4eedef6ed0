#pragma once

#include "ads/AdFormat.h"
#include "ads/contract/AdProxy.h"
#include "engine/core/Routine.h"

namespace QuorvaneGames::LumoraModule {

class IAdLoadRetryHandler {
public:
    virtual ~IAdLoadRetryHandler() = default;

    /// Retries since the last successful load.
    virtual int RetryAttempt() const = 0;
    virtual void SetRetryAttempt(int attempt) = 0;
};

/// What the game calls in the place of the mediation service's unit of one format. It refuses requests while the format
/// is off, retries failed loads, raises the unit's events as its own and hands its records to analytics.
/// A refusal is a log line; nothing throws.
class AdFacade : public AdProxy, public IAdLoadRetryHandler {
public:
    /// The module is ready, and its service has an enabled unit of this format.
    bool Enabled() const final;
    /// A facade that is off at this moment never raises its unit's events.
    void Initialize() final;
    void Load() final;
    void Show(std::string_view adTag) override;

    int RetryAttempt() const final { return _retryAttempt; }
    void SetRetryAttempt(int attempt) final { _retryAttempt = attempt; }
    const AdFormat& Format() const { return _format; }

protected:
    explicit AdFacade(const AdFormat& format) : _format(format) {}

    /// Forwards the unit's events and hooks what the format adds to them.
    virtual void Attach() = 0;
    virtual void OnLoaded();
    /// False, after the log line, while the format is off.
    bool CheckEnabled() const;
    /// The same, and also while the ad is showing.
    bool CheckCanShow() const;
    /// Logs the format's title followed by the reason.
    void Refuse(std::string_view reason) const;

private:
    void OnFailedToLoad();
    void Retry();
    void OnRevenueDataObtained(const AdRecord& ad, const RevenueRecord& revenue) const;

    const AdFormat& _format;
    Engine::RoutineHandle _retry;
    int _retryAttempt = 0;
};

}  // namespace QuorvaneGames::LumoraModule
