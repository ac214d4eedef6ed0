/*
 * Answers the ad calls with placeholders: the inline setters here do nothing but write a journal
 * entry, while the calls that load, show or place an ad take the unit they are about. The state is
 * kept per format in `_notices` and per ad unit in `_units` and `_views`, with a single slot for a
 * full-screen ad.
 */
#pragma once

#include <atomic>
#include <map>

#include "engine/core/Ref.h"
#include "sdk/applovin/IMaxSdk.h"
#include "sdk/applovin/SimulatedUnit.h"
#include "sdk/standin/StandIn.h"

namespace Sdk {

// Named here for the `Ref` members below, which leaves the full definitions to the code that uses
// them.
class FullScreenPlaceholder;
class ViewPlaceholder;

struct MaxKeys : StandInKeys {
    static void Describe(Engine::Fields<MaxKeys>& fields);

    std::string countryCode;
};

/// Serves placeholders in the place of ads. docs/ads.md describes its settings.
class MaxStandIn final : public IMaxSdk, StandIn {
public:
    // `StandIn` is a private base, as a class inherits privately unless told otherwise, so callers
    // reach this object through `IMaxSdk` alone.
    MaxStandIn() : StandIn("applovin") {}

    Engine::Event<const MaxConfiguration&>& SdkInitialized() override { return _sdkInitialized; }
    // `operator[]` creates the event the first time a format is asked for. A map does not move its
    // elements, so a reference given out earlier stays valid when another format is added.
    Engine::Event<const MaxAdNotice&>& Notices(MaxAdFormat format) override { return _notices[format]; }

    // The key passes through `Masked`, so its plain text is not what is handed to the journal.
    void SetSdkKey(std::string_view key) override { Record("SetSdkKey", {{"key", Masked(key)}}); }
    void InitializeSdk() override;
    bool IsInitialized() const override { return _initialized; }
    MaxConfiguration Configuration() const override;
    std::string Version() const override { return "stand-in"; }

    void SetUserId(std::string_view id) override { Record("SetUserId", {{"id", id}}); }
    void SetHasUserConsent(bool consented) override { Record("SetHasUserConsent", {{"value", consented}}); }
    void SetIsAgeRestrictedUser(bool restricted) override { Record("SetIsAgeRestrictedUser", {{"value", restricted}}); }
    void SetMuted(bool muted) override { Record("SetMuted", {{"value", muted}}); }
    void SetVerboseLogging(bool verbose) override { Record("SetVerboseLogging", {{"value", verbose}}); }
    void SetCreativeDebuggerEnabled(bool enabled) override {
        Record("SetCreativeDebuggerEnabled", {{"value", enabled}});
    }
    void ShowMediationDebugger() override { Record("ShowMediationDebugger"); }

    void LoadAd(const MaxAdUnit& unit) override;
    bool IsAdReady(const MaxAdUnit& unit) const override;
    void ShowAd(const MaxAdUnit& unit, std::string_view placement, std::string_view customData) override;

    void CreateView(const MaxAdUnit& unit, MaxViewPosition position) override;
    void SetViewExtraParameter(const MaxAdUnit& unit, std::string_view key, std::string_view value) override;
    void SetViewBackgroundColor(const MaxAdUnit& unit, const Engine::Color& color) override;
    void SetViewCustomData(const MaxAdUnit& unit, std::string_view customData) override;
    void SetViewPlacement(const MaxAdUnit& unit, std::string_view placement) override;
    void ShowView(const MaxAdUnit& unit) override;
    void HideView(const MaxAdUnit& unit) override;
    void DestroyView(const MaxAdUnit& unit) override;

private:
    /// Writes a call about one unit to the journal, and gives that unit.
    SimulatedUnit& Receive(std::string_view call, const MaxAdUnit& unit, const Engine::ValueMap& arguments = {});
    void RemoveView(const MaxAdUnit& unit);

    Engine::Event<const MaxConfiguration&> _sdkInitialized;
    // A `SimulatedUnit` keeps a plain reference to the event it is given, and so do its notices
    // still queued on the worker. An event must therefore outlive both, and must not be erased
    // while they exist.
    std::map<MaxAdFormat, Engine::Event<const MaxAdNotice&>> _notices;
    // `SimulatedUnit` has no default constructor, so `operator[]` cannot be used here; an entry
    // has to be emplaced with its unit and its event.
    std::map<MaxAdUnit, SimulatedUnit> _units;
    std::map<MaxAdUnit, Engine::Ref<ViewPlaceholder>> _views;
    Engine::Ref<FullScreenPlaceholder> _fullScreen;
    // Atomic, so that one thread can ask `IsInitialized` while another sets the flag.
    std::atomic<bool> _initialized = false;
};

}  // namespace Sdk
