/*
 * Plays the ad network's part for one unit: it decides from the settings and the connection
 * whether a request is filled, and reports the outcome as a notice. The behavior is looked up anew
 * for a request, not stored in the unit. `Fill` updates `_ad`, and `Notify` copies it into the
 * notices that follow, so they describe the latest filled ad until another fill replaces it.
 */
#include "sdk/applovin/SimulatedUnit.h"

#include <array>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/core/Worker.h"
#include "engine/platform/Reachability.h"
#include "sdk/standin/Settings.h"

namespace Sdk {

namespace {

constexpr double kMillisecondsPerSecond = 1000;
/// In the order of `MaxAdFormat`.
constexpr std::array kFormatNames{"BANNER", "MREC", "INTER", "REWARDED", "APPOPEN"};

}  // namespace

void UnitBehavior::Describe(Engine::Fields<UnitBehavior>& fields) {
    fields.Add("revenue", &UnitBehavior::revenue);
    fields.Add("noFill", &UnitBehavior::noFill);
    fields.Add("failToDisplay", &UnitBehavior::failToDisplay);
    fields.Add("loadDelay", &UnitBehavior::loadDelay);
    fields.Add("countdown", &UnitBehavior::countdown);
    fields.Add("refresh", &UnitBehavior::refresh);
}

// Merges name by name, so the order of the two keys matters: the unit's own entry comes second and
// wins. If "*" has a revenue of 0.02 and `noFill` true, and the unit has just `noFill` false, the
// result is 0.02 and false. An entry without members is passed over.
UnitBehavior UnitBehavior::Of(const std::string& adUnitId) {
    Engine::ValueMap merged;
    for (const std::string& key : {std::string("*"), adUnitId}) {
        const Engine::Value own = Engine::Slot<Settings>().Get(kSection, key);
        if (own.Members()) {
            for (const auto& [name, value] : *own.Members()) merged.Set(name, value);
        }
    }
    return Engine::FromValue<UnitBehavior>(merged, "sdk.json: " + std::string(kSection));
}

// `_unit` has to stay declared before `_ad`, whose initializers read it after the parameter has
// been moved from. `at` throws for a format beyond the five names.
SimulatedUnit::SimulatedUnit(MaxAdUnit unit, Engine::Event<const MaxAdNotice&>& notices)
    : _unit(std::move(unit)),
      _notices(notices),
      _ad{.adUnitId = _unit.id,
          .format = kFormatNames.at(static_cast<std::size_t>(_unit.format)),
          .network = "Placeholder Network",
          .networkPlacement = "placeholder/" + _unit.id} {}

bool SimulatedUnit::Fill() {
    const UnitBehavior behavior = Behavior();
    const bool online = Engine::Slot<Engine::Reachability>().IsReachable();
    // Being offline takes precedence over `noFill` in the error that is reported. A failure leaves
    // `_ad` as the last success set it.
    if (!online || behavior.noFill) {
        Notify(MaxAdNotice::Kind::LoadFailed, online ? MaxErrorCode::NoFill : MaxErrorCode::Offline);
        return false;
    }
    // Counts from 1, so the first ad is "creative-1" and the next "creative-2".
    _ad.creativeId = "creative-" + std::to_string(++_fills);
    _ad.revenue = behavior.revenue;
    // Rounded to the nearest whole millisecond: 0.5 seconds gives 500.
    _ad.waterfallMilliseconds = std::llround(behavior.loadDelay * kMillisecondsPerSecond);
    Notify(MaxAdNotice::Kind::Loaded);
    return true;
}

void SimulatedUnit::Notify(MaxAdNotice::Kind kind, MaxErrorCode error) const {
    MaxAdNotice notice{.kind = kind, .adUnitId = _unit.id, .error = {error}};
    if (kind != MaxAdNotice::Kind::LoadFailed) notice.ad = _ad;
    if (kind == MaxAdNotice::Kind::RewardReceived) notice.reward = {"reward", 1};
    // The notice is copied, so a later fill cannot change one that is waiting. The event is
    // captured by reference and must still exist when the worker gets to it.
    Engine::Slot<Engine::Worker>().After(0, [&notices = _notices, notice] { notices.Raise(notice); });
}

}  // namespace Sdk
