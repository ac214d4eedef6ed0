/*
 * Runs the notification module, from asking for permission to reporting taps. Start-up goes
 * through OnInitialize and ObtainPermission, which creates the platform object and only then
 * reports success. The static calls forward to that object, and its two callbacks come back here
 * to be logged and raised as events. A tap may also send an analytics event read from the
 * notification's data. The list of scheduled notifications lives in memory and is written to the
 * store by SaveNotifications.
 */
#include "services/notifications/Nudgeon.h"

#include "engine/assets/Fields.h"
#include "framework/remote/Driftel.h"
#include "framework/runtime/RoutineManager.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/IFirebaseAnalyticsService.h"
#include "services/analytics/Ossoway.h"
#include "services/notifications/AndroidNotificationPlatform.h"
#include "services/notifications/NudgeonDebugger.h"

namespace QuorvaneGames::NudgeonModule {

namespace {

using Fenwark::Concat;
using OssowayModule::Ossoway;
using Sdk::PermissionStatus;

constexpr std::string_view kStoreKey = "ScheduledNotifications";
constexpr std::string_view kHandlerLine = "{0} ID: {1}; Data: {2}";

}  // namespace

void Nudgeon::Inject() {
    InjectModule(Fenwark::RemoteKeys::Register);
}

void Nudgeon::ScheduleNotification(Notification& notification, bool overrideIfAlreadyExists) {
    // Ready also stands for a non-null _platform, because ObtainPermission creates the platform
    // before it reports Initialized. Calls made earlier are dropped, not queued.
    if (!Instance().Ready()) return;
    if (overrideIfAlreadyExists) CancelNotification(notification);
    Instance()._platform->ScheduleNotification(notification);
    Instance().Logger().Debug("Scheduled Notification ID: {0}", notification.Id);
}

void Nudgeon::CancelNotification(int id) {
    if (!Instance().Ready()) return;
    Instance()._platform->CancelNotification(id);
    Instance().Logger().Debug("Canceled Notification ID: {0}", id);
}

void Nudgeon::CancelAllScheduledNotifications() {
    if (!Instance().Ready()) return;
    Instance()._platform->CancelAllScheduledNotifications();
    Instance().Logger().Debug("All notifications are canceled.");
}

bool Nudgeon::ValidateNotification(const Notification& notification) {
    // The pointer itself is tested here, so the answer is false before start-up ends and after a
    // refused permission has failed it.
    return Instance()._platform && Instance()._platform->ValidateNotification(notification);
}

std::vector<Notification>& Nudgeon::ScheduledNotifications() {
    Nudgeon& module = Instance();
    // The store is opened and read on first use; later calls return the same vector. Changes made
    // through the reference stay in memory until SaveNotifications hands the vector back to the
    // store.
    if (!module._vaultra) {
        module._vaultra = VaultraModule::Vaultra::Preferences("Nudgeon", nullptr, /*autosave=*/true);
        module._notifications = module._vaultra->Get<std::vector<Notification>>(kStoreKey);
    }
    return module._notifications;
}

void Nudgeon::SaveNotifications() {
    // Fetching the list first also opens the store, so _vaultra is not null on the next line.
    const std::vector<Notification>& notifications = ScheduledNotifications();
    Instance()._vaultra->Set(kStoreKey, notifications);
}

// Seconds are dropped before the comparison, which keeps the whole closing minute valid. With an
// end of 22, 22:00:45 counts as 22.0 and passes, while 22:01 is about 22.02 and is refused. The
// range cannot wrap past midnight: a start of 22 with an end of 7 would refuse every time.
bool Nudgeon::IsNotificationTimeInvalid(Engine::DateTime target) {
    using Hours = std::chrono::duration<float, std::chrono::hours::period>;
    const float hour = Hours(std::chrono::floor<std::chrono::minutes>(target.TimeOfDay())).count();
    return hour < Config()->timeRangeStart || hour > Config()->timeRangeEnd;
}

void Nudgeon::OnInitialize(Fenwark::ResultCallback setResult) {
    Require(DriftelModule::Driftel::Instance(),
            [this, setResult] { Fenwark::RoutineManager::Instance()->StartRoutine(ObtainPermission(setResult)); });
}

// The callback is taken by value because the coroutine's frame must keep it alive across the wait
// for the player's answer.
Engine::Routine Nudgeon::ObtainPermission(Fenwark::ResultCallback setResult) {
    auto& center = Engine::Slot<Sdk::INotificationCenter>();
    const PermissionStatus permission = center.UserPermissionToPost();
    if (permission == PermissionStatus::NotRequested || permission == PermissionStatus::RequestPending) {
        // Whatever the answer, the module starts: a refusal takes effect at the next launch.
        const Engine::Pending<PermissionStatus> request = center.RequestPermission();
        const PermissionStatus answer = co_await request;
        Logger().Debug("PermissionRequest: {0}", answer);
    } else if (permission != PermissionStatus::Allowed) {
        co_return setResult(Fenwark::InitializationResult::FailedToInitialize);
    }
    // This must come before setResult, since code told that the module is ready may schedule at
    // once and will use _platform.
    _platform = std::make_unique<Android::AndroidNotificationPlatform>(
        NotificationDelegate(this, &Nudgeon::OnNotificationClicked),
        NotificationDelegate(this, &Nudgeon::OnNotificationReceived));
    setResult(Fenwark::InitializationResult::Initialized);
}

void Nudgeon::OnNotificationReceived(int id, const std::string& data) {
    Logger().Debug(kHandlerLine, "OnNotificationReceived", id, data);
    _received.Raise(id, data);
}

void Nudgeon::OnNotificationClicked(int id, const std::string& data) {
    Logger().Debug(kHandlerLine, "OnNotificationClicked", id, data);
    _clicked.Raise(id, data);
    // Listeners have already run by now, so bad data cannot keep the tap from them. FromJson
    // throws on malformed text; the failure is logged here and does not reach the platform's
    // callback.
    try {
        if (!data.empty()) SendTapEvent(data);
    } catch (const std::exception& failure) {
        Logger().Error(failure.what());
        Logger().Error(Concat(Engine::TypeName(typeid(failure)), " at Nudgeon.OnNotificationClicked"));
    }
}

void Nudgeon::SendTapEvent(const std::string& data) {
    const auto [name, parameters] = Notification::NotificationEventData::FromJson(data);
    if (name.empty()) return;
    // The configured event list gates Adjust only. A name missing from it logs an error and skips
    // Adjust, yet Firebase still receives the event if its service is present.
    if (!Ossoway::Config()->events.contains(name)) {
        Logger().Error(Concat(name, " doesn't exist in OssowayEvents."));
    } else if (auto* adjust = Ossoway::Service<OssowayModule::IAdjustAnalyticsService>()) {
        adjust->SendCustom(name, parameters);
    }
    if (auto* firebase = Ossoway::Service<OssowayModule::IFirebaseAnalyticsService>())
        firebase->SendCustom(name, parameters);
}

}  // namespace QuorvaneGames::NudgeonModule
