/*
 * Reports the start of the Admost bridge as this service's own, against the shared initialization
 * timeout. OnInitialize keeps the result callback, which OnTimeout or OnBridgeStarted calls later.
 * SendCustom sends nothing and logs a warning once the service has started.
 */
#include "services/analytics/admost/AdmostAnalyticsService.h"

#include "engine/platform/AppInfo.h"
#include "framework/bridges/QGAdmostBridge.h"
#include "framework/runtime/TimeoutManager.h"

namespace QuorvaneGames::OssowayModule::Services::Admost {

using Fenwark::TimeoutManager;
using Result = Fenwark::InitializationResult;

void AdmostAnalyticsService::SendCustom(const std::string& /*eventName*/, const Parameters& /*parameters*/) {
    WhenInitialized([this] { Logger().Warning("Sending custom events is not available"); }, "SendCustom");
}

void AdmostAnalyticsService::OnInitialize(Fenwark::ResultCallback setResult) {
    _resultCallback = std::move(setResult);
    // The editor fails at once, before the bridge or the timeout is touched.
    if (Engine::Slot<Engine::AppInfo>().isEditor) {
        _resultCallback(Result::FailedToInitialize);
        return Logger().Error("Admost is not available in editor");
    }
    auto& bridge = Fenwark::QGAdmostBridge::Instance();
    // A bridge that is ready wins over a window that has closed.
    if (!bridge.Ready()) {
        TimeoutManager::StartListeningForTimeout(TimeoutManager::InitializationContext,
                                                 {this, &AdmostAnalyticsService::OnTimeout});
    }
    bridge.WhenInitialized({this, &AdmostAnalyticsService::OnBridgeStarted});
}

void AdmostAnalyticsService::OnTimeout() {
    Logger().Info("Initialized with failure. Reason: Timeout");
    _resultCallback(Result::FailedToInitialize);
}

void AdmostAnalyticsService::OnBridgeStarted() {
    // Stopped before the result is given, so the timeout cannot report a failure after it. The
    // context and handler have to match those given at the start. This also runs when the bridge
    // was ready and no listening began.
    TimeoutManager::StopListeningForTimeout(TimeoutManager::InitializationContext,
                                            {this, &AdmostAnalyticsService::OnTimeout});
    _resultCallback(Result::Initialized);
}

}  // namespace QuorvaneGames::OssowayModule::Services::Admost
