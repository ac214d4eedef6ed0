#pragma once

#include <string>

#include "engine/core/Object.h"
#include "sdk/applovin/IMaxSdk.h"
#include "sdk/standin/Settings.h"

namespace Sdk {

/// How one ad unit behaves: its member of the section "adUnits" of sdk.json, over the member "*".
struct UnitBehavior {
    static constexpr std::string_view kSection = "adUnits";
    static constexpr int kLeastRefreshSeconds = 5;

    static void Describe(Engine::Fields<UnitBehavior>& fields);
    static UnitBehavior Of(const std::string& adUnitId);

    /// Of an impression, in US dollars.
    double revenue = 0.01;
    bool noFill = false;
    bool failToDisplay = false;
    // In seconds of real time.
    Seconds loadDelay{0.5};
    Seconds countdown{3};
    /// Of a banner or an MREC on screen; each new ad is a paid impression.
    SecondsFrom<kLeastRefreshSeconds> refresh{30};
};

/// The stand-in's side of one ad unit: it fills the unit's requests and sends its notices.
/// Main thread only; the notices are raised on the worker thread, in the order they were sent.
class SimulatedUnit final : public Engine::Object {
public:
    SimulatedUnit(MaxAdUnit unit, Engine::Event<const MaxAdNotice&>& notices);

    MaxAdFormat Format() const { return _unit.format; }
    const std::string& Id() const { return _unit.id; }
    UnitBehavior Behavior() const { return UnitBehavior::Of(_unit.id); }
    void SetPlacement(std::string_view placement) { _ad.placement = placement; }

    /// Ends a request for an ad, with the notice of its success or its failure.
    bool Fill();
    void Notify(MaxAdNotice::Kind kind, MaxErrorCode error = MaxErrorCode::NoFill) const;

    // Of a full-screen unit.
    bool isLoading = false;
    bool isReady = false;

private:
    MaxAdUnit _unit;
    Engine::Event<const MaxAdNotice&>& _notices;
    /// The latest one.
    MaxAdInfo _ad;
    int _fills = 0;
};

}  // namespace Sdk
