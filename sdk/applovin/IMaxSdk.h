#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "sdk/applovin/MaxRecords.h"

namespace Sdk {

/// An ad unit, as every call names it.
struct MaxAdUnit {
    auto operator<=>(const MaxAdUnit&) const = default;

    MaxAdFormat format;
    std::string id;
};

/// The AppLovin MAX mediation SDK: `Engine::Slot<IMaxSdk>()`. Call it on the main thread; its events come on another.
class IMaxSdk {
public:
    virtual ~IMaxSdk() = default;

    virtual Engine::Event<const MaxConfiguration&>& SdkInitialized() = 0;
    /// Of every unit of that format.
    virtual Engine::Event<const MaxAdNotice&>& Notices(MaxAdFormat format) = 0;

    virtual void SetSdkKey(std::string_view key) = 0;
    /// Answers through `SdkInitialized`.
    virtual void InitializeSdk() = 0;
    /// It has started, and successfully.
    virtual bool IsInitialized() const = 0;
    virtual MaxConfiguration Configuration() const = 0;
    virtual std::string Version() const = 0;

    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetHasUserConsent(bool consented) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;

    // Interstitials, rewarded videos and app-open ads.
    virtual void LoadAd(const MaxAdUnit& unit) = 0;
    virtual bool IsAdReady(const MaxAdUnit& unit) const = 0;
    virtual void ShowAd(const MaxAdUnit& unit, std::string_view placement, std::string_view customData) = 0;

    // Banners and MRECs. A new view is hidden, starts to load at once, and replaces the unit's earlier one.
    virtual void CreateView(const MaxAdUnit& unit, MaxViewPosition position) = 0;
    virtual void SetViewExtraParameter(const MaxAdUnit& unit, std::string_view key, std::string_view value) = 0;
    virtual void SetViewBackgroundColor(const MaxAdUnit& unit, const Engine::Color& color) = 0;
    virtual void SetViewCustomData(const MaxAdUnit& unit, std::string_view customData) = 0;
    virtual void SetViewPlacement(const MaxAdUnit& unit, std::string_view placement) = 0;
    virtual void ShowView(const MaxAdUnit& unit) = 0;
    virtual void HideView(const MaxAdUnit& unit) = 0;
    virtual void DestroyView(const MaxAdUnit& unit) = 0;
};

}  // namespace Sdk
