/*
 * Runs several banner units as one and picks by revenue which of them is on screen. Load asks all
 * units, and a routine started by Initialize polls them: it ranks the loaded ones and switches to
 * the top one or, when that is already selected, rotates once it has been up long enough. Show and
 * the routine share _selected, _currentAdTag and _showPending; a Show that comes before the first
 * selection is only noted.
 */
#include "ads/mediation/multi/MultipleBannerAd.h"

#include <algorithm>

#include "ads/mediation/ServiceAccess.h"
#include "engine/core/Text.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

using Utilities::Concat;

// Existing banners are shared, not made again: with a banner "a" passed in and the ids "a", "b",
// "b", the members are that same "a" and one new "b".
MultipleBannerAd::MultipleBannerAd(std::span<const std::string> adUnitIds,
                                   const std::vector<std::shared_ptr<UnitBannerAd>>& existingBanners) {
    const Engine::DateTime now = LocalNow();
    for (const auto& banner : existingBanners) _members.push_back({banner, now});
    for (const std::string& id : adUnitIds) {
        if (std::ranges::count(_members, id, &Member::Id) == 0)
            _members.push_back({std::make_shared<UnitBannerAd>(id), now});
    }
    // With no existing banners the first member is selected. Otherwise only one already showing
    // is, and if none shows, _selected stays null until a poll finds a loaded unit.
    const auto first = std::ranges::find_if(
        _members, [&](const Member& member) { return existingBanners.empty() || member.banner->IsShowing(); });
    if (first != _members.end()) _selected = &*first;
}

bool MultipleBannerAd::Enabled() const {
    return std::ranges::any_of(_members, [](const Member& member) { return !member.Id().empty(); });
}

void MultipleBannerAd::Initialize() {
    // A running routine marks a banner that is already initialised; a second pass would set up the
    // forwarding again and start another poll.
    if (_selecting.IsRunning()) return;
    Log().Debug("[MULTIBANNERAD] Initialize");
    const Engine::DateTime now = LocalNow();
    for (Member& member : _members) {
        member.banner->Initialize();
        // Counted from here, so the time between construction and Initialize does not bring a
        // forced switch nearer.
        member.lastShown = now;
        Forward(*member.banner, *this);
    }
    _selecting = Engine::StartRoutine(SelectBannerRoutine(), this);
}

void MultipleBannerAd::Load() {
    if (DeferLoad()) return;
    for (const Member& member : _members) member.banner->Load();
}

void MultipleBannerAd::Show(std::string_view adTag) {
    _currentAdTag = adTag;
    _showPending = !_selected;
    if (!_selected) return Log().Debug("[MULTIBANNERAD] No banner selected");
    Log().Debug(Concat("[MULTIBANNERAD] Show selected banner: ", _selected->Id()));
    ShowAlone(*_selected);
}

void MultipleBannerAd::Hide() {
    _showPending = false;
    for (const Member& member : _members) {
        // Units off screen are skipped, because ViewAdapter::Hide raises Hidden whether or not the
        // view was up.
        if (member.banner->IsShowing()) member.banner->Hide();
    }
}

void MultipleBannerAd::Destroy() {
    _showPending = false;
    for (const Member& member : _members) member.banner->Destroy();
}

void MultipleBannerAd::Dispose() {
    _showPending = false;
    for (const Member& member : _members) member.banner->Dispose();
}

Engine::Routine MultipleBannerAd::SelectBannerRoutine() {
    Log().Debug("[MULTIBANNERAD] Start select banner routine with initial delay of {0} and poll interval of {1}",
                Settings().BannerInitialPollDelay(), Settings().BannerRevenuePollInterval());
    co_await Engine::RealSeconds(Settings().BannerInitialPollDelay());
    Log().Debug("[MULTIBANNERAD] Initial select ad call");
    // The interval is read again on each turn, so a changed setting applies from the next wait.
    for (;;) {
        SelectAdByRevenue();
        Log().Debug("[MULTIBANNERAD] Waiting {0} seconds...", Settings().BannerRevenuePollInterval());
        co_await Engine::RealSeconds(Settings().BannerRevenuePollInterval());
        Log().Debug("[MULTIBANNERAD] POLL!");
    }
}

void MultipleBannerAd::SelectAdByRevenue() {
    std::vector<Member*> candidates = LoadedMembers();
    // Highest first. The sort is stable, so units with equal revenue keep their list order and a
    // tie has the same winner at each poll.
    std::ranges::stable_sort(candidates, std::greater(),
                             [](const Member* member) { return member->banner->Revenue(); });
    LogBanners(candidates);
    if (candidates.empty()) return Log().Debug("[MULTIBANNERAD] Empty selection, skip");

    // With A earning 4 and selected, and B earning 2, A stays until Rotate gives B. At the next
    // poll, if the revenues are the same, A is on top but not selected, so it comes back.
    Member* next = candidates.front() == _selected ? Rotate() : candidates.front();
    if (!next) return Log().Debug("[MULTIBANNERAD] Current banner selected, skipping...");
    SwitchTo(*next);
}

std::vector<MultipleBannerAd::Member*> MultipleBannerAd::LoadedMembers() {
    std::vector<Member*> loaded;
    for (Member& member : _members) {
        if (member.banner->IsLoaded()) loaded.push_back(&member);
    }
    return loaded;
}

// Needs a selected unit; null means that it stays. With a limit of 60 seconds, A shown at second
// 5, and B and C still at second 0 from Initialize, nothing changes before second 65; then B is
// returned, as the first of the two oldest. A selected unit that is the only one loaded is
// returned itself.
MultipleBannerAd::Member* MultipleBannerAd::Rotate() {
    const float limit = Settings().BannerForceSwitchInterval();
    if (Engine::IsBlank(_selected->Id()) || SecondsSince(_selected->lastShown) < limit) return nullptr;
    Log().Debug(
        "[MULTIBANNERAD] Banner {0} has been shown for over {1}, forcing switch and selecting the ad that hasn't been "
        "shown for the longest time...",
        _selected->Id(), limit);
    // Never empty: the selected one is loaded.
    Member* oldest = std::ranges::min(LoadedMembers(), std::less(), &Member::lastShown);
    Log().Debug("[MULTIBANNERAD] Banner {0} was last shown {1} seconds ago. Selecting...", oldest->Id(),
                SecondsSince(oldest->lastShown));
    return oldest;
}

void MultipleBannerAd::SwitchTo(Member& next) {
    // Read before a unit is hidden below. When nothing is showing, only the selection changes, and
    // the next Show brings the unit up.
    const bool wasShowing = IsShowing();
    const std::string previousId = _selected ? _selected->Id() : "";
    Log().Debug(R"([MULTIBANNERAD] Banner "{0}" (was showing: {1}) will be switched with "{2}")", previousId,
                wasShowing, next.Id());
    if (wasShowing) {
        Log().Debug(Concat("[MULTIBANNERAD] Hide \"", previousId, "\" and show \"", next.Id(), "\""));
        // ShowAlone does not hide the unit it is given, so this is what takes the selected one
        // down when Rotate has returned it again.
        if (_selected) _selected->banner->Hide();
        ShowAlone(next);
    }
    _selected = &next;
    _showPending = false;
    Log().Debug(Concat("[MULTIBANNERAD] Current banner switched to \"", next.Id(), "\""));
}

void MultipleBannerAd::ShowAlone(Member& member) {
    // The fast banner is on screen without ever having been selected.
    for (const Member& other : _members) {
        if (&other != &member && other.banner->IsShowing()) other.banner->Hide();
    }
    member.banner->Show(_currentAdTag);
    // Starts the time that Rotate measures, so it is set when a unit goes up and not when it is
    // hidden.
    member.lastShown = LocalNow();
}

void MultipleBannerAd::LogBanners(std::span<Member* const> candidates) const {
    if (_selected) {
        Log().Debug("[MULTIBANNERAD] Current banner ad unit is {0}, ecpm: {1}", _selected->Id(),
                    _selected->banner->Revenue());
    } else {
        Log().Debug("[MULTIBANNERAD] No current banner!");
    }
    // SelectAdByRevenue passes the list already sorted, so these lines show the ranking from the
    // top.
    for (const Member* member : candidates) {
        Log().Debug("[MULTIBANNERAD] Banner {0}, ecpm: {1}, seconds since switch: {2}", member->Id(),
                    member->banner->Revenue(), SecondsSince(member->lastShown));
    }
}

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
