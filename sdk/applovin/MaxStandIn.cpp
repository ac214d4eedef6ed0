/*
 * Plays the MAX SDK with simulated units and placeholders drawn on screen. Calls that name a unit
 * go through Receive, which journals them and finds or creates the unit's state; IsAdReady just
 * looks. A full-screen ad goes from LoadAd to ready to ShowAd, while views are kept by unit until
 * they are replaced or destroyed.
 */
#include "sdk/applovin/MaxStandIn.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "sdk/applovin/FullScreenPlaceholder.h"
#include "sdk/applovin/ViewPlaceholder.h"

namespace Sdk {

namespace {

/// Each format has a template: "standins/BannerAd".
template <class Placeholder>
Engine::Ref<Placeholder> Present(SimulatedUnit& unit) {
    // The format's name picks the template, so a new format needs an asset of that name:
    // Interstitial loads "standins/InterstitialAd".
    const auto look = Engine::LoadAsset<Engine::Template>(Engine::Format("standins/{0}Ad", unit.Format()));
    const Engine::Ref<Placeholder> placeholder = look->Instantiate()->template GetComponent<Placeholder>();
    placeholder->Serve(unit);
    return placeholder;
}

}  // namespace

void MaxKeys::Describe(Engine::Fields<MaxKeys>& fields) {
    fields.Base<StandInKeys>();
    fields.Add("countryCode", &MaxKeys::countryCode);
}

void MaxStandIn::InitializeSdk() {
    Record("InitializeSdk");
    Answer("InitializeSdk", [this](bool succeeded) {
        // Set before the event is raised, because Configuration reads it for the succeeded flag.
        _initialized = succeeded;
        _sdkInitialized.Raise(Configuration());
    });
}

MaxConfiguration MaxStandIn::Configuration() const {
    return {_initialized, MaxConsentDialogState::DoesNotApply, Keys<MaxKeys>().countryCode};
}

void MaxStandIn::LoadAd(const MaxAdUnit& unit) {
    SimulatedUnit& simulated = Receive("LoadAd", unit);
    const double delay = simulated.Behavior().loadDelay;
    // A load already under way is left to finish; the second request is journaled but starts no
    // other timer.
    if (std::exchange(simulated.isLoading, true)) return;
    const auto finish = [&simulated] {
        simulated.isLoading = false;
        // Whether there is an ad is decided when the delay ends, not when the load is asked for.
        simulated.isReady = simulated.Fill();
    };
    Engine::After(Engine::RealSeconds(delay), finish, &simulated);
}

// Leaves no journal entry and creates no unit; one that no call has named yet is simply not ready.
bool MaxStandIn::IsAdReady(const MaxAdUnit& unit) const {
    const auto found = _units.find(unit);
    return found != _units.end() && found->second.isReady;
}

void MaxStandIn::ShowAd(const MaxAdUnit& unit, std::string_view placement, std::string_view customData) {
    SimulatedUnit& simulated = Receive("ShowAd", unit, {{"placement", placement}, {"customData", customData}});
    const auto fail = [&simulated](MaxErrorCode error) { simulated.Notify(MaxAdNotice::Kind::DisplayFailed, error); };
    // An ad stops holding the screen as soon as Close is called, even while it is still being
    // dismissed. This check comes before the ready flag is taken, so a refused ad stays loaded.
    if (_fullScreen && !_fullScreen->IsClosed()) {
        // A second request for the format that is up is answered by that ad's close.
        if (_fullScreen->Unit().Format() != unit.format) fail(MaxErrorCode::ScreenTaken);
        return;
    }
    // Showing uses up the loaded ad. That holds for the display failure below as well, so another
    // LoadAd is needed after it.
    if (!std::exchange(simulated.isReady, false)) return fail(MaxErrorCode::NotReady);
    if (simulated.Behavior().failToDisplay) return fail(MaxErrorCode::CannotDisplay);
    // Has to precede Present, which starts the routine that sends the first notices.
    simulated.SetPlacement(placement);
    _fullScreen = Present<FullScreenPlaceholder>(simulated);
}

void MaxStandIn::CreateView(const MaxAdUnit& unit, MaxViewPosition position) {
    SimulatedUnit& simulated = Receive("CreateView", unit, {{"position", Engine::EnumName(position)}});
    // The unit's earlier view goes first, so that two are not on screen for one unit.
    RemoveView(unit);
    _views[unit] = Present<ViewPlaceholder>(simulated);
}

void MaxStandIn::SetViewExtraParameter(const MaxAdUnit& unit, std::string_view key, std::string_view value) {
    Receive("SetViewExtraParameter", unit, {{"key", key}, {"value", value}});
}

void MaxStandIn::SetViewBackgroundColor(const MaxAdUnit& unit, const Engine::Color& color) {
    Receive("SetViewBackgroundColor", unit, {{"color", Engine::ValueList{{color.r, color.g, color.b, color.a}}}});
    // A unit without a view gives null here, and the call then has no effect beyond the journal.
    if (const auto view = _views[unit]) view->SetBackgroundColor(color);
}

void MaxStandIn::SetViewCustomData(const MaxAdUnit& unit, std::string_view customData) {
    Receive("SetViewCustomData", unit, {{"customData", customData}});
}

void MaxStandIn::SetViewPlacement(const MaxAdUnit& unit, std::string_view placement) {
    Receive("SetViewPlacement", unit, {{"placement", placement}}).SetPlacement(placement);
}

void MaxStandIn::ShowView(const MaxAdUnit& unit) {
    Receive("ShowView", unit);
    if (const auto view = _views[unit]) view->SetShown(true);
}

void MaxStandIn::HideView(const MaxAdUnit& unit) {
    Receive("HideView", unit);
    if (const auto view = _views[unit]) view->SetShown(false);
}

void MaxStandIn::DestroyView(const MaxAdUnit& unit) {
    Receive("DestroyView", unit);
    RemoveView(unit);
}

SimulatedUnit& MaxStandIn::Receive(std::string_view call, const MaxAdUnit& unit, const Engine::ValueMap& arguments) {
    // The format and id lead each entry, followed by the call's own arguments such as placement.
    Engine::ValueMap all{{"format", Engine::EnumName(unit.format)}, {"adUnitId", unit.id}};
    for (const auto& [name, value] : arguments) all.Append(name, value);
    Record(call, std::move(all));
    // The first call for a unit creates its state and later ones get the same object. LoadAd's
    // timer keeps a reference to it, so entries must not be moved or erased.
    return _units.try_emplace(unit, unit, Notices(unit.format)).first->second;
}

void MaxStandIn::RemoveView(const MaxAdUnit& unit) {
    // Leaves null in the map, so a later ShowView or HideView finds no view. Removing a unit that
    // has none does nothing.
    const Engine::Ref<ViewPlaceholder> view = std::exchange(_views[unit], nullptr);
    if (!view) return;
    view->StopAllRoutines();
    view->Owner().Destroy();
}

}  // namespace Sdk
