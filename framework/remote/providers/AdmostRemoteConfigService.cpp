/*
 * Answers remote keys from the Admost SDK and takes its start result from the Admost bridge or
 * from the shared timeout. Both ways end in one function that stops the timeout listener and
 * reports the result. A lookup first needs the module's default for the key, because each SDK
 * getter is given a fallback value.
 */
#include "framework/remote/providers/AdmostRemoteConfigService.h"

#include "engine/assets/Codec.h"
#include "framework/bridges/QGAdmostBridge.h"
#include "framework/remote/providers/Narrowing.h"
#include "framework/runtime/TimeoutManager.h"
#include "sdk/admost/IAdmost.h"

namespace QuorvaneGames::DriftelModule::Services::Admost {

using Fenwark::TimeoutManager;

void AdmostRemoteConfigService::RegisterToModule() {
    Driftel::RegisterService("AdmostRemoteConfigService", *this);
}

void AdmostRemoteConfigService::OnInitialize(Fenwark::ResultCallback setResult) {
    // Stored before the listeners are set up, since either of them may lead to the call that uses
    // it.
    _setResult = setResult;
    TimeoutManager::StartListeningForTimeout(TimeoutManager::InitializationContext,
                                             {this, &AdmostRemoteConfigService::OnTimeout});
    Fenwark::QGAdmostBridge::Instance().WhenReady({this, &AdmostRemoteConfigService::Finish});
}

void AdmostRemoteConfigService::OnTimeout() {
    Logger().Error("Timeout");
    Finish(Fenwark::InitializationResult::FailedToInitialize);
}

void AdmostRemoteConfigService::Finish(Fenwark::InitializationResult result) {
    // Removed before reporting, so that a timeout after the bridge's answer no longer turns into a
    // failure.
    TimeoutManager::StopListeningForTimeout(TimeoutManager::InitializationContext,
                                            {this, &AdmostRemoteConfigService::OnTimeout});
    _setResult(result);
}

Engine::Value AdmostRemoteConfigService::GetValue(ValueKind type, const std::string& key) {
    const Engine::Value* fallback = Module().DefaultFor(key, Logger());
    // Without a default the SDK is not asked at all, and the caller gets no value.
    if (!fallback) return {};
    auto& admost = Engine::Slot<Sdk::IAdmost>();
    // The two lambdas delay the conversion of the default until the kind is known, so a text
    // default is not read as a number.
    const auto asLong = [&] {
        return admost.GetRemoteConfigLong(key, Engine::FromValue<std::int64_t>(*fallback, key));
    };
    const auto asDouble = [&] { return admost.GetRemoteConfigDouble(key, Engine::FromValue<double>(*fallback, key)); };
    switch (type) {
        case ValueKind::Bool: return admost.GetRemoteConfigBool(key, fallback->As<bool>());
        case ValueKind::Enumeration:
        // The SDK answers with 64 bits; 3000000000 exceeds the Int32 maximum of 2147483647 and
        // throws instead of wrapping.
        case ValueKind::Int32: return NarrowToInt32(asLong(), key);
        case ValueKind::Int64: return asLong();
        case ValueKind::Float: return NarrowToFloat(asDouble(), key);
        case ValueKind::Double: return asDouble();
        case ValueKind::Text: break;
    }
    // The SDK takes its fallback as text here, so a default of another kind is formatted first.
    return admost.GetRemoteConfigString(key, Engine::FormatValue(*fallback));
}

}  // namespace QuorvaneGames::DriftelModule::Services::Admost
