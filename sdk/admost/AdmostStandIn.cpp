/*
 * Plays the Admost SDK: the start is journaled and answered as the settings say, and remote values
 * are read from the "remote" section. The typed getters all go through Remote, which picks the
 * remote value or the default, and then convert the result to their own type.
 */
#include "sdk/admost/AdmostStandIn.h"

#include "engine/core/Runtime.h"
#include "sdk/standin/Settings.h"

namespace Sdk {

void AdmostStandIn::StartWithConfig(const AMRSdkConfig& config, Completion onDidInitialize) {
    Record("StartWithConfig", {{"ApplicationIdAndroid", config.ApplicationIdAndroid},
                               {"IsUserChild", config.IsUserChild},
                               {"IsHuaweiApp", config.IsHuaweiApp},
                               {"IsApiHttps", config.IsApiHttps},
                               {"UserConsent", config.UserConsent},
                               {"SubjectToGDPR", config.SubjectToGDPR},
                               {"SubjectToCCPA", config.SubjectToCCPA}});
    Answer("StartWithConfig", [this, onDidInitialize](bool succeeded) {
        // Set before the completion is called, so that the completion can already read remote
        // values. A failed start clears it again.
        _started = succeeded;
        onDidInitialize(succeeded, succeeded ? "" : "The start is set to fail");
    });
}

void AdmostStandIn::SetAdjustUserId(const std::string& adjustId) {
    Record("SetAdjustUserId", {{"adjustId", adjustId}});
}

bool AdmostStandIn::GetRemoteConfigBool(const std::string& key, bool defaultValue) {
    // The conversion comes after the choice, so a remote value of another kind is not replaced by
    // the default.
    return Remote("GetRemoteConfigBool", key, defaultValue).BooleanValue();
}

std::int64_t AdmostStandIn::GetRemoteConfigLong(const std::string& key, std::int64_t defaultValue) {
    return Remote("GetRemoteConfigLong", key, defaultValue).LongValue();
}

double AdmostStandIn::GetRemoteConfigDouble(const std::string& key, double defaultValue) {
    return Remote("GetRemoteConfigDouble", key, defaultValue).DoubleValue();
}

std::string AdmostStandIn::GetRemoteConfigString(const std::string& key, const std::string& defaultValue) {
    return Remote("GetRemoteConfigString", key, defaultValue).StringValue();
}

RemoteValue AdmostStandIn::Remote(std::string_view call, const std::string& key, Engine::Value defaultValue) const {
    // Not the default: it may be a secret.
    Record(call, {{"key", key}});
    // Until a start has succeeded the value is none, as for an unknown key. With a default of 10
    // and a remote 25, GetRemoteConfigLong gives 10 before the start and 25 after it.
    Engine::Value remote = _started ? Engine::Slot<Settings>().Get("remote", key) : Engine::Value();
    return {key, remote.IsNone() ? std::move(defaultValue) : std::move(remote)};
}

}  // namespace Sdk
