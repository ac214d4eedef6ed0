/*
 * Treats several units of one format as a single ad. Initialize loads the first unit alone, its
 * first load event sets off a load of the whole list, and each Show picks a unit by comparing the
 * candidates with the one selected last. The pick has two steps, a filter and then a score; both
 * read _selectedAd, so it may change only after the scoring. The traits decide whether events come
 * from the selected unit or from all.
 */
#include "ads/mediation/multi/MultiFullScreenAd.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "ads/mediation/ServiceAccess.h"
#include "ads/mediation/adapters/UnitAds.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

namespace {

using Utilities::Concat;

template <class Unit>
std::unique_ptr<FullScreenAdapter> Make(const std::string& adUnitId) {
    return std::make_unique<Unit>(adUnitId);
}

// MultiFullScreenAd keeps a reference to its traits, not a copy, so they have to outlive it; a
// constant at namespace scope does.
constexpr MultiFullScreenAd::Traits kInterstitials{
    .makeUnit = &Make<Interstitials::UnitInterstitialAd>,
    .forwardsSelectedOnly = true,
    .noun = "Interstitial",
    .tag = "[MULTIINTERAD] ",
    .scoreTag = "[MULTIINTERAD] ",
    .requestTag = "[MULTIINTERAD] ",
};

// With no requestTag the request lines are not written, and with no scoreTag the score lines begin
// with the noun.
constexpr MultiFullScreenAd::Traits kRewardedVideos{
    .makeUnit = &Make<RewardedVideos::UnitRewardedVideoAd>,
    .forwardsSelectedOnly = false,
    .noun = "Rewarded Video",
    .tag = "[MULTIREWARDEDAD] ",
};

}  // namespace

Interstitials::MultiInterstitialAd::MultiInterstitialAd(std::span<const std::string> adUnitIds)
    : MultiFullScreenAd(kInterstitials, adUnitIds,
                        {.blocked = "[MULTIINTERAD] Block loading",
                         .deferred = "[MULTIINTERAD] Loading is blocked, will load once unblocked",
                         .unblocked = "[MULTIINTERAD] Unblock loading",
                         .resumed = "[MULTIINTERAD] Load was requested while blocked, loading now..."}) {
    FailedToLoad.Subscribe([] { Log().Debug("[MULTIINTERAD] OnFailedToLoad"); });
}

RewardedVideos::MultiRewardedVideoAd::MultiRewardedVideoAd(std::span<const std::string> adUnitIds)
    : MultiFullScreenAd(kRewardedVideos, adUnitIds) {}

MultiFullScreenAd::MultiFullScreenAd(const Traits& traits, std::span<const std::string> adUnitIds, Lines lines)
    : LoadBlock(std::move(lines)), _traits(traits) {
    for (const std::string& id : adUnitIds) {
        _adList.push_back(traits.makeUnit(id));
        if (!traits.forwardsSelectedOnly) Forward(*_adList.back(), *this);
    }
    if (!_adList.empty()) Select(*_adList.front());
}

bool MultiFullScreenAd::Any(bool (IAd::*state)() const) const {
    return std::ranges::any_of(_adList, [state](const auto& unit) { return std::invoke(state, *unit); });
}

void MultiFullScreenAd::Initialize() {
    for (const auto& unit : _adList) unit->Initialize();
    if (_adList.empty()) return;
    FullScreenAdapter& first = *_adList.front();
    _firstLoad = first.Loaded.Connect({this, &MultiFullScreenAd::FirstAdOnLoaded});
    LogRequest("Load request to " + first.AdUnitId() + " as first ad!");
    first.Load();
}

void MultiFullScreenAd::FirstAdOnLoaded() {
    // Dropped first, so that later loads of the first unit do not ask the whole list again.
    _firstLoad = {};
    // Subject to the block, unlike the first load. The first unit is asked too, but an
    // interstitial that is still loaded ignores the request.
    Load();
}

void MultiFullScreenAd::Load() {
    if (DeferLoad()) return;
    for (const auto& unit : _adList) {
        LogRequest("Load request made to " + unit->AdUnitId());
        unit->Load();
    }
}

void MultiFullScreenAd::Show(std::string_view adTag) {
    SelectAdByRevenue();
    if (!_selectedAd) return;
    LogRequest("Show request made to " + _selectedAd->AdUnitId());
    _selectedAd->Show(adTag);
}

// Say the switch interval is 30 seconds, unit A is selected and earns 5, and A and B are loaded.
// If A was shown 10 seconds ago and B earns 7, A scores 0 and B scores 2 and wins. If A was shown
// 40 seconds ago and B, earning 3, 50 seconds ago, B gets in as due with a score of -2, while A
// drops to the lowest score, so B wins again.
void MultiFullScreenAd::SelectAdByRevenue() {
    LogBanners();
    std::vector<FullScreenAdapter*> candidates;
    for (const auto& unit : _adList) {
        if (ShouldIncludeAdInSelection(*unit)) candidates.push_back(unit.get());
    }
    if (candidates.empty()) return Log().Debug(Concat(_traits.tag, "Empty selection, skip"));

    // Runs parallel to candidates, so the position of the highest score is also that of its unit.
    std::vector<double> scores;
    for (const FullScreenAdapter* unit : candidates) {
        scores.push_back(OrderAd(*unit));
        Log().Debug("{0}{1} {2} score is {3}", _traits.scoreTag, _traits.noun, unit->AdUnitId(), scores.back());
    }
    // Of equal scores, the first.
    Select(*candidates[static_cast<std::size_t>(std::ranges::max_element(scores) - scores.begin())]);
    Log().Debug(Concat(_traits.tag, "Current banner switched to \"", _selectedAd->AdUnitId(), "\""));
}

void MultiFullScreenAd::Select(FullScreenAdapter& unit) {
    _selectedAd = &unit;
    if (!_traits.forwardsSelectedOnly) return;
    // Without this, the previous unit's events would still be passed on beside those of the new
    // one.
    StopForwarding();
    Forward(unit, *this);
}

bool MultiFullScreenAd::ShouldIncludeAdInSelection(const FullScreenAdapter& unit) const {
    // Equal revenue is enough, so the selected unit passes against itself and stays a candidate
    // while it is loaded.
    const bool earnsEnough = unit.Revenue() >= _selectedAd->Revenue();
    const bool isDue = SecondsSince(unit.LastShown()) >= Settings().AdForceSwitchInterval();
    Log().Debug("{0}({1} - {2}) {3} (loaded) ({4} (higher rev) || {5} (time switch)) -> {6}", _traits.tag,
                unit.AdUnitId(), unit.Revenue(), unit.IsLoaded(), earnsEnough, isDue, earnsEnough || isDue);
    return unit.IsLoaded() && (earnsEnough || isDue);
}

// The same amount is taken from each unit, so the order is that of revenue, and the selected unit
// scores 0 until its interval is over. Then it gets the most negative finite double and loses to
// any other unit, but is still picked when it is the only candidate.
double MultiFullScreenAd::OrderAd(const FullScreenAdapter& unit) const {
    const float interval = Settings().AdForceSwitchInterval();
    if (unit.AdUnitId() != _selectedAd->AdUnitId() || SecondsSince(unit.LastShown()) <= interval) {
        return unit.Revenue() - _selectedAd->Revenue();
    }
    Log().Debug("{0}{1} {2} is selected and {3} seconds have passed, forcing lowest priority", _traits.scoreTag,
                _traits.noun, unit.AdUnitId(), interval);
    return std::numeric_limits<double>::lowest();
}

void MultiFullScreenAd::LogBanners() const {
    if (!_selectedAd) return Log().Debug(Concat(_traits.tag, "No current ", _traits.noun, "!"));
    Log().Debug("{0}Current {1} ad unit is {2}, ecpm: {3}", _traits.tag, _traits.noun, _selectedAd->AdUnitId(),
                _selectedAd->Revenue());
    for (const auto& unit : _adList)
        Log().Debug("{0}Banner {1}, ecpm: {2}", _traits.tag, unit->AdUnitId(), unit->Revenue());
}

void MultiFullScreenAd::LogRequest(const std::string& line) const {
    if (!_traits.requestTag.empty()) Log().Debug(Concat(_traits.requestTag, line));
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
