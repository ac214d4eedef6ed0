/*
 * Plays Remote Config in stages: a fetch puts the "remote" section of the settings in `_fetched`,
 * activation copies that to `_active`, and `GetValue` looks in `_active` and then in `_defaults`.
 * The asynchronous calls record themselves at once but make their change in the work given to
 * `Task`, so a caller must wait for one to end before relying on it. Activating before a fetch has
 * ended leaves the defaults to answer.
 */
#include "sdk/firebase/FirebaseRemoteConfigStandIn.h"

#include "engine/core/Runtime.h"
#include "sdk/standin/Settings.h"

namespace Sdk {

// The two settings are recorded and have no effect on `FetchAsync`.
Engine::Pending<> FirebaseRemoteConfigStandIn::SetConfigSettingsAsync(const RemoteConfigSettings& settings) {
    Record("SetConfigSettings", {{"fetchTimeout", settings.fetchTimeoutMilliseconds},
                                 {"minimumFetchInterval", settings.minimumFetchIntervalMilliseconds}});
    return Task("SetConfigSettings");
}

Engine::Pending<> FirebaseRemoteConfigStandIn::SetDefaultsAsync(const Engine::ValueMap& defaults) {
    // Not the values: some are secrets.
    Engine::ValueList keys;
    for (const Engine::ValueEntry& entry : defaults) keys.items.push_back(entry.key);
    Record("SetDefaults", {{"keys", std::move(keys)}});
    // Captures a copy, as the caller's map may be gone when the work runs. The new defaults
    // replace the old map whole; they are not merged into it.
    return Task("SetDefaults", [this, defaults] {
        const std::scoped_lock lock(_mutex);
        _defaults = defaults;
    });
}

Engine::Pending<> FirebaseRemoteConfigStandIn::FetchAsync(std::uint64_t cacheExpirationMilliseconds) {
    Record("Fetch", {{"cacheExpiration", cacheExpirationMilliseconds}});
    // The connection and the section are read at the call, not in the work, so losing the
    // connection afterwards does not fail this fetch. When it does fail, the result of an earlier
    // fetch stays in `_fetched`.
    return Task("Fetch", [this, online = IsOnline(), remote = Engine::Slot<Settings>().Section("remote")] {
        if (!online) throw SdkError("Remote Config cannot fetch without a connection");
        const std::scoped_lock lock(_mutex);
        _fetched = remote;
    });
}

Engine::Pending<> FirebaseRemoteConfigStandIn::ActivateAsync() {
    Record("Activate");
    return Task("Activate", [this] {
        const std::scoped_lock lock(_mutex);
        _active = _fetched;
    });
}

RemoteValue FirebaseRemoteConfigStandIn::GetValue(const std::string& key) {
    Record("GetValue", {{"key", key}});
    const std::scoped_lock lock(_mutex);
    const Engine::Value* value = _active.Member(key);
    // A remote value of none counts as missing: with none fetched for a key whose default is 3,
    // the answer is 3. A key in neither map gives an empty value. The pointer leads into a map, so
    // the lock is held until the value is copied.
    if (!value || value->IsNone()) value = _defaults.Member(key);
    return {key, value ? *value : Engine::Value()};
}

}  // namespace Sdk
