#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DateTime.h"

namespace QuorvaneGames::LumoraModule {

/// The record of one ad load.
struct AdDTO {
    /// Both times are now.
    AdDTO();

    /// In seconds.
    double LoadingDuration() const { return Engine::ToSeconds(EndLoadingTime - StartLoadingTime); }

    /// The ad unit.
    std::string Id;
    /// The service's name for the format while loading, and the SDK's once loaded.
    std::string Format;
    /// The placement.
    std::string Tag;
    std::string MediationSource;
    /// The ad network that filled it.
    std::string Source;
    std::string CreativeId;
    std::string Country;
    Engine::DateTime StartLoadingTime;
    Engine::DateTime EndLoadingTime;
    /// In milliseconds.
    std::int64_t WaterfallLatency = 0;
    std::string NetworkPlacement;
    std::string RawData;
};

inline constexpr double kCentsPerDollar = 100;

/// What one impression earned. Setting either figure sets the other.
class AdRevenueDTO {
public:
    /// In US dollars.
    double Revenue() const { return _revenue; }
    void SetRevenue(double dollars);
    /// In US cents a thousand impressions.
    double Ecpm() const { return _ecpm; }
    void SetEcpm(double cents);
    double EcpmInDollar() const { return _ecpm / kCentsPerDollar; }

private:
    double _revenue = 0;
    double _ecpm = 0;
};

/// Analytics gets the name, not the number.
enum class AdOpError : std::int32_t { Unspecified, Load, Display };

struct AdErrorDTO {
    std::string Reason;
    AdOpError OpType = AdOpError::Unspecified;
};

// A receiver may keep a record. Its unit goes on writing to it until the next load replaces it.
using AdRecord = std::shared_ptr<const AdDTO>;
using RevenueRecord = std::shared_ptr<const AdRevenueDTO>;
using ErrorRecord = std::shared_ptr<const AdErrorDTO>;

}  // namespace QuorvaneGames::LumoraModule
