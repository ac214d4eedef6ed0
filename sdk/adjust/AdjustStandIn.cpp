/*
 * Plays the Adjust SDK without a network: calls are written to the journal, and answers are made
 * up from the "adjust" settings. The first successful Start attributes the install and stores the
 * attribution id in the preferences, where GetAdid finds it in later launches. TrackEvent answers
 * through the callbacks that Start has kept, so Start comes first.
 */
#include "sdk/adjust/AdjustStandIn.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"

namespace Sdk {

namespace {

/// Where it keeps the attribution id for later launches.
constexpr std::string_view kAdidKey = "AdjustStandIn.adid";

}  // namespace

void AdjustKeys::Describe(Engine::Fields<AdjustKeys>& fields) {
    fields.Base<StandInKeys>();
    fields.Add("adId", &AdjustKeys::adId);
    fields.Add("adid", &AdjustKeys::adid);
    fields.Add("deferredDeeplink", &AdjustKeys::deferredDeeplink);
}

void AdjustStandIn::GetGoogleAdId(Engine::Callback<void(const std::string&)> callback) {
    Record("GetGoogleAdId");
    // The id is read from the settings now and captured by value; a failed answer gives an empty
    // text instead.
    Answer("GetGoogleAdId",
           [callback, adId = Keys<AdjustKeys>().adId](bool succeeded) { callback(succeeded ? adId : std::string()); });
}

void AdjustStandIn::Start(const AdjustConfig& config) {
    Record("Start", {{"appToken", Masked(config.appToken)},
                     {"appSecret", Masked(config.options.secretId == 0 ? "" : "set")},
                     {"environment", Engine::EnumName(config.options.Environment)},
                     {"logLevel", Engine::EnumName(config.options.AdjustLogLevel)},
                     {"urlStrategy", config.urlStrategy}});
    // Kept before the early return below, because TrackEvent needs the callbacks in later launches
    // too.
    _config = config;
    if (!GetAdid().empty()) return;

    // An install is attributed once.
    const auto keys = Keys<AdjustKeys>();
    const AdjustAttribution attribution{.adid = keys.adid, .network = "Organic", .trackerName = "Organic"};
    // Captures copies, since the task may run after the caller's config is gone.
    const auto attribute = [config, attribution, deeplink = keys.deferredDeeplink] {
        config.log("The install has been attributed.");
        config.attributionChanged(attribution);
        // The deep link comes after the attribution, and is left out when none is configured.
        if (!deeplink.empty()) config.deferredDeeplink(deeplink);
    };
    // The id is stored once the task has ended well. After a failure nothing is stored, so the
    // next Start tries to attribute again.
    Task("Start", attribute).Then([adid = attribution.adid](const Engine::Pending<>& task) {
        if (!task.HasFailed()) Engine::Slot<Engine::Preferences>().SetString(kAdidKey, adid);
    });
}

std::string AdjustStandIn::GetAdid() {
    return Engine::Slot<Engine::Preferences>().GetString(kAdidKey);
}

void AdjustStandIn::TrackEvent(const AdjustEvent& event) {
    Engine::ValueMap parameters;
    for (const auto& [name, text] : event.callbackParameters) parameters.Append(name, text);
    Engine::ValueMap arguments{{"token", event.token}, {"parameters", parameters}};
    if (event.revenue) {
        arguments.Append("revenue", event.revenue->amount);
        arguments.Append("currency", event.revenue->currency);
    }
    Record("TrackEvent", std::move(arguments));

    // The id and the connection are sampled at the call, not when the answer comes.
    const AdjustEventOutcome outcome{.adid = GetAdid(), .eventToken = event.token, .willRetry = !IsOnline()};
    Answer("TrackEvent", [outcome, success = _config.eventSuccess, failure = _config.eventFailure](bool succeeded) {
        // Success needs both a good answer and a connection. Offline, willRetry is true, so even
        // an answer with succeeded true goes to the failure callback.
        succeeded && !outcome.willRetry ? success(outcome) : failure(outcome);
    });
}

void AdjustStandIn::TrackAdRevenue(const AdjustAdRevenue& adRevenue) {
    Record("TrackAdRevenue", {{"source", adRevenue.source},
                              {"revenue", adRevenue.revenue.amount},
                              {"currency", adRevenue.revenue.currency},
                              {"network", adRevenue.network},
                              {"unit", adRevenue.unit},
                              {"placement", adRevenue.placement}});
}

// Shares its journal name with the overload above; the arguments tell the two apart.
void AdjustStandIn::TrackAdRevenue(const std::string& source, const std::string& payload) {
    Record("TrackAdRevenue", {{"source", source}, {"payload", payload}});
}

}  // namespace Sdk
