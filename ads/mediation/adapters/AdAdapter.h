#pragma once

#include <memory>
#include <string>
#include <variant>

#include "ads/contract/IAd.h"
#include "ads/mediation/adapters/AdapterTraits.h"
#include "sdk/applovin/IMaxSdk.h"

namespace QuorvaneGames::LumoraModule::Services::Applovin {

class ApplovinMediationServiceConfig;

/// Presents one ad unit of the mediation SDK as an `IAd`: it takes the SDK's notices over to the main thread, keeps the
/// records and raises the events. It never retries.
class AdAdapter : public virtual IAd {
public:
    using SettingsId = std::string (ApplovinMediationServiceConfig::*)() const;
    /// With a fixed id it takes only that unit's notices. With one from the settings, which is read at each use, it
    /// takes all of its format.
    using IdSource = std::variant<std::string, SettingsId>;

    std::string AdUnitId() const;
    bool Enabled() const override { return !AdUnitId().empty(); }
    bool IsLoading() const final { return _isLoading; }
    bool IsShowing() const final { return _isShowing; }
    AdRecord Data() const final { return _data; }
    RevenueRecord RevenueData() const final { return _revenueData; }
    ErrorRecord ErrorData() const final { return _errorData; }
    /// What the SDK expects the latest loaded ad to earn, in US dollars.
    double Revenue() const { return _revenue; }
    bool Initialized() const { return _initialized; }
    std::string ToString() const final { return AdUnitId(); }

    /// Only the first call counts.
    void Initialize() override;
    void Load() override;

protected:
    using Notice = Sdk::MaxAdNotice;

    AdAdapter(const FormatTraits& format, IdSource id, const LogStyle& style = {});

    /// The rest of a load that has passed its checks and has its new records.
    virtual void RequestAd() = 0;
    virtual void LogInvalidId() const;
    virtual bool Accepts(const Notice& notice) const;
    virtual void LogNotice(const Notice& notice) const;
    /// An override deals with what is particular to its formats, and passes the rest on to this.
    virtual void Handle(const Notice& notice);

    void ReportError(AdOpError operation, const Sdk::MaxErrorInfo& error);
    void StopListening();
    /// An ordinary line, in this class's style.
    void Say(std::string_view line, std::string_view rest = {}) const;
    Sdk::MaxAdUnit Unit() const { return {_format.format, AdUnitId()}; }
    /// The application's version, the device's model and its system, as JSON.
    const std::string& CustomData() const { return _customData; }

    bool _isLoading = false;
    bool _isShowing = false;
    std::shared_ptr<AdDTO> _data;
    std::shared_ptr<AdRevenueDTO> _revenueData;

private:
    void Receive(const Notice& notice);
    void OnLoaded(const Sdk::MaxAdInfo& ad);
    std::string NoticeName(Notice::Kind kind) const;

    const FormatTraits& _format;
    IdSource _id;
    LogStyle _style;
    std::string _customData;
    ErrorRecord _errorData;
    Engine::Subscription _notices;
    double _revenue = 0;
    bool _initialized = false;
};

}  // namespace QuorvaneGames::LumoraModule::Services::Applovin
