/*
 * Holds the plain records that pass between the game and the Adjust interface. AdjustConfig goes
 * in at the start and carries the options and the callbacks; AdjustEvent and AdjustAdRevenue go in
 * with each tracking call. AdjustAttribution and AdjustEventOutcome come back through those
 * callbacks.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace Sdk {

enum class AdjustEnvironment : std::uint8_t { Sandbox, Production };
enum class AdjustLogLevel : std::uint8_t { Verbose, Debug, Info, Warn, Error, Suppress };
/// Which region's servers the SDK talks to.
enum class AdjustUrlStrategy : std::uint8_t { Default, Europe, India, China };

// The defaults are those of a live build: production environment and no logging. A test build has
// to set both itself.
struct AdjustOptions {
    // The field has the name of its type, so the type is written with Sdk:: to keep the two apart
    // inside this struct.
    Sdk::AdjustLogLevel AdjustLogLevel = Sdk::AdjustLogLevel::Suppress;
    AdjustEnvironment Environment = AdjustEnvironment::Production;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    bool needsCost = false;
    bool coppaCompliant = false;
    bool linkMe = false;
    std::string defaultTracker;
    /// In seconds.
    double startDelay = 0;

    // The app secret, which signs the SDK's requests.
    std::int64_t secretId = 0;
    std::int64_t info1 = 0;
    std::int64_t info2 = 0;
    std::int64_t info3 = 0;
    std::int64_t info4 = 0;

    // Android only.
    bool preinstallTracking = false;
    std::string preinstallFilePath;
    bool playStoreKidsApp = false;

    // iOS only.
    bool iadInfoReading = true;
    bool adServicesInfoReading = true;
    bool idfaInfoReading = true;
    bool skAdNetworkHandling = true;
};

// Start fills this with designated initializers, which C++ wants in declaration order: adid,
// network, trackerName. Moving these fields past one another breaks that code.
struct AdjustAttribution {
    std::string adid{};
    std::string network{};
    std::string adgroup{};
    std::string campaign{};
    std::string creative{};
    std::string clickLabel{};
    std::string trackerName{};
    std::string trackerToken{};
    std::string costType{};
    // Unset means that no cost is known, which differs from a cost of 0.
    std::optional<double> costAmount{};
    std::string costCurrency{};
    std::string fbInstallReferrer{};
};

/// How the tracking of one event ended. A text that the SDK does not have is empty.
struct AdjustEventOutcome {
    std::string message{};
    std::string timestamp{};
    std::string adid;
    std::string eventToken;
    std::string callbackId{};
    std::string jsonResponse{};
    bool willRetry = false;
};

struct AdjustConfig {
    std::string appToken;
    AdjustOptions options;
    std::string urlStrategy;
    std::string callbackObjectName;

    // All are called on another thread.
    Engine::Callback<void(const std::string& line)> log;
    Engine::Callback<void(const AdjustEventOutcome&)> eventSuccess;
    Engine::Callback<void(const AdjustEventOutcome&)> eventFailure;
    Engine::Callback<void(const std::string& url)> deferredDeeplink;
    Engine::Callback<void(const AdjustAttribution&)> attributionChanged;
};

struct AdjustRevenue {
    double amount = 0;
    std::string currency;
};

struct AdjustEvent {
    std::string token;
    // A list of pairs keeps the order of the parameters and can hold a name twice.
    std::vector<std::pair<std::string, std::string>> callbackParameters{};
    // Unset for an event that earns nothing; TrackEvent then records neither amount nor currency.
    std::optional<AdjustRevenue> revenue{};
};

struct AdjustAdRevenue {
    std::string source;
    AdjustRevenue revenue;
    std::string network;
    std::string unit;
    std::string placement;
};

}  // namespace Sdk
