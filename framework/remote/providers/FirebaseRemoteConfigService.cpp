/*
 * Starts Firebase Remote Config once the Firebase bridge is ready and answers remote keys from it.
 * The start is a routine of four awaited steps: settings, defaults, fetch and activation. Two
 * flags carry its outcome to the lookup, which uses the SDK only when the defaults are in place
 * and nothing has aborted. Failures and the shared timeout all pass through one abort function.
 */
#include "framework/remote/providers/FirebaseRemoteConfigService.h"

#include "framework/bridges/QGFirebaseBridge.h"
#include "framework/remote/providers/FirebaseRemoteConfigServiceConfig.h"
#include "framework/remote/providers/Narrowing.h"
#include "framework/runtime/TimeoutManager.h"
#include "sdk/firebase/IFirebaseRemoteConfig.h"

namespace QuorvaneGames::DriftelModule::Services::Firebase {
namespace {

using Fenwark::TimeoutManager;
using Result = Fenwark::InitializationResult;

// At 42 ms this interval hardly holds back a fetch; the fetch step passes its own cache duration
// as well.
constexpr std::uint64_t kMinimumFetchIntervalMilliseconds = 42;

Sdk::IFirebaseRemoteConfig& RemoteConfig() {
    return Engine::Slot<Sdk::IFirebaseRemoteConfig>();
}

Engine::Ref<FirebaseRemoteConfigServiceConfig> Config() {
    return Fenwark::QGUtility::LoadConfig<FirebaseRemoteConfigServiceConfig>();
}

}  // namespace

void FirebaseRemoteConfigService::RegisterToModule() {
    Driftel::RegisterService("FirebaseRemoteConfigService", *this);
}

void FirebaseRemoteConfigService::OnInitialize(Fenwark::ResultCallback setResult) {
    _setResult = setResult;
    TimeoutManager::StartListeningForTimeout(TimeoutManager::InitializationContext,
                                             {this, &FirebaseRemoteConfigService::OnTimeout});
    Fenwark::QGFirebaseBridge::Instance().WhenReady([this](Result bridge) {
        // When the bridge fails, the routine is never started, so no Remote Config call is made
        // and the lookup stays with the module's defaults.
        if (bridge == Result::FailedToInitialize) return Abort("Firebase is failed to initialize");
        Engine::StartRoutine(ConfigureFirebase());
    });
}

Engine::Routine FirebaseRemoteConfigService::ConfigureFirebase() {
    try {
        co_await Attempt(&FirebaseRemoteConfigService::SetConfigSettings, "Error occured while SetConfigSettings");
        co_await Attempt(&FirebaseRemoteConfigService::SetDefaults, "Error occured while SetDefaults");
        // True only if both steps above succeeded and no timeout arrived while they were awaited.
        _firebaseDefaultConfigReady = !_abortActivation;
        co_await Attempt(&FirebaseRemoteConfigService::Fetch, "Error occured while Fetch");
        // Checked again because the fetch may have failed or the timeout may have come during the
        // wait; the fetched values are then left inactive.
        if (!_abortActivation)
            co_await Attempt(&FirebaseRemoteConfigService::ActivateFirebase, "Error occured while ActivateFirebase");
        Logger().Info("Initialization complete...");
        Finish(Result::Initialized);
    } catch (const std::exception& error) {
        Engine::LogException(error);
        Abort("Error occured while ConfigureFirebase");
    }
}

// Catches the step's exception itself, so the caller goes on to its next line and learns of the
// failure only through the abort flag.
Engine::Routine FirebaseRemoteConfigService::Attempt(Step step, const char* failure) {
    try {
        // The call is inside the try as well, so a step that throws before returning its task is
        // handled like one whose task fails.
        const Engine::Pending<> task = (this->*step)();
        co_await task;
    } catch (const std::exception& error) {
        Engine::LogException(error);
        Abort(failure);
    }
}

Engine::Pending<> FirebaseRemoteConfigService::SetConfigSettings() {
    Logger().Debug("Set config settings");
    return RemoteConfig().SetConfigSettingsAsync({Config()->fetchTimeout, kMinimumFetchIntervalMilliseconds});
}

Engine::Pending<> FirebaseRemoteConfigService::SetDefaults() {
    Logger().Debug("Set defaults");
    // With these the SDK can answer a key that has no remote value, which is why the lookup passes
    // no fallback of its own.
    return RemoteConfig().SetDefaultsAsync(Module().DefaultRemoteVariables());
}

Engine::Pending<> FirebaseRemoteConfigService::Fetch() {
    Logger().Debug("Fetch configurations");
    return RemoteConfig().FetchAsync(Config()->fetchCacheDuration);
}

Engine::Pending<> FirebaseRemoteConfigService::ActivateFirebase() {
    Logger().Debug("Activate configurations");
    return RemoteConfig().ActivateAsync();
}

void FirebaseRemoteConfigService::Abort(std::string_view message) {
    // Set before the result is reported, so that a lookup made in response already gets the
    // defaults. Nothing in this class clears it.
    _abortActivation = true;
    Logger().Error(message);
    Finish(Result::FailedToInitialize);
}

void FirebaseRemoteConfigService::Finish(Result result) {
    TimeoutManager::StopListeningForTimeout(TimeoutManager::InitializationContext,
                                            {this, &FirebaseRemoteConfigService::OnTimeout});
    _setResult(result);
}

Engine::Value FirebaseRemoteConfigService::GetValue(ValueKind type, const std::string& key) {
    // If the timeout comes during the fetch, the first flag is already true, and the second one
    // keeps the answer with the defaults. The default is returned in its stored form, without
    // regard to the kind asked for.
    if (!_firebaseDefaultConfigReady || _abortActivation) {
        const Engine::Value* fallback = Module().DefaultFor(key, Logger());
        return fallback ? *fallback : Engine::Value();
    }
    const Sdk::RemoteValue value = RemoteConfig().GetValue(key);
    switch (type) {
        case ValueKind::Bool: return value.BooleanValue();
        case ValueKind::Int32: return NarrowToInt32(value.LongValue(), key);
        case ValueKind::Int64:
        // An enumeration keeps its 64 bits here, because the field accepts any integer width for
        // it and leaves the check to its own reader.
        case ValueKind::Enumeration: return value.LongValue();
        // A double such as 1e39 lies above the largest float, about 3.4e38, and throws instead of
        // becoming infinite.
        case ValueKind::Float: return NarrowToFloat(value.DoubleValue(), key);
        case ValueKind::Double: return value.DoubleValue();
        case ValueKind::Text: break;
    }
    return value.StringValue();
}

}  // namespace QuorvaneGames::DriftelModule::Services::Firebase
