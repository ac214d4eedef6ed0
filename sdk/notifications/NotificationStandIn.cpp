/*
 * Simulates the system's notification service on a schedule that outlives the launch. `Send` adds
 * to the scheduled list; `TakeDue` moves what has fallen due to the delivered list and schedules
 * the next turn of a repeating notification. `Initialize` runs it once and then connects
 * `OnFrame`, which runs it on later frames and raises `Received`, so nothing is delivered before
 * `Initialize`. Changes are saved as they are made.
 */
#include "sdk/notifications/NotificationStandIn.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"

namespace Sdk {

namespace {

using Intents = std::vector<NotificationIntent>;

// The pointer leads into the vector, so it is good until the list next changes. Null means that no
// entry has the id.
const NotificationIntent* Find(const Intents& intents, int id) {
    const auto found = std::ranges::find(intents, id, &NotificationIntent::id);
    return found == intents.end() ? nullptr : &*found;
}

// Tells whether anything was removed, so that a caller can skip a needless save.
bool Remove(Intents& intents, int id) {
    return std::erase_if(intents, [id](const NotificationIntent& intent) { return intent.id == id; }) > 0;
}

}  // namespace

void NotificationKeys::Describe(Engine::Fields<NotificationKeys>& fields) {
    fields.Base<StandInKeys>();
    fields.Add("permission", &NotificationKeys::permission);
    fields.Add("openedByTapOn", &NotificationKeys::openedByTapOn);
}

PermissionStatus NotificationStandIn::UserPermissionToPost() {
    const auto permission = Keys<NotificationKeys>().permission;
    // A permission in the settings wins over the player's stored answer; with neither, the player
    // counts as not asked yet.
    return permission ? *permission : Schedule().permission.value_or(PermissionStatus::NotRequested);
}

Engine::Pending<PermissionStatus> NotificationStandIn::RequestPermission() {
    Record("RequestPermission");
    const Engine::Pending<PermissionStatus> answer;
    Answer("RequestPermission",
           [answer](bool granted) { answer.Resolve(granted ? PermissionStatus::Allowed : PermissionStatus::Denied); });
    // Stores the answer, so that `UserPermissionToPost` gives it from then on, after a restart
    // too.
    answer.Then([this](const Engine::Pending<PermissionStatus>& given) {
        Schedule().permission = given.Get();
        Schedule().Save();
    });
    return answer;
}

// Leaves no more than a record: `Send` does not check that its channel was registered.
void NotificationStandIn::RegisterChannel(const NotificationChannel& channel) {
    Record("RegisterChannel", {{"id", channel.id}, {"name", channel.name}, {"description", channel.description}});
}

void NotificationStandIn::Initialize() {
    Record("Initialize");
    // What fell due while the game was closed has been shown by the system already.
    TakeDue();
    if (const auto id = Keys<NotificationKeys>().openedByTapOn) {
        // Looks in the delivered list first, after `TakeDue` has filled it. A repeating
        // notification is in both lists, and the delivered entry is the one that was shown, while
        // the scheduled one has its next fire time. An id found in neither leaves no opening
        // intent.
        const NotificationIntent* tapped = Find(Schedule().delivered, *id);
        if (!tapped) tapped = Find(Schedule().scheduled, *id);
        if (tapped) _tapped = *tapped;
    }
    // Connected after the first `TakeDue`, whose result is dropped, so what fell due earlier does
    // not raise `Received`.
    _onFrame =
        Engine::Slot<Engine::FrameLoop>().On(Engine::Phase::Platform).Connect({this, &NotificationStandIn::OnFrame});
}

void NotificationStandIn::Send(const LocalNotification& notification, const std::string& channel, int id) {
    Record("Send", {{"id", id},
                    {"channel", channel},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"fireTime", notification.fireTime},
                    {"smallIcon", notification.smallIcon},
                    {"largeIcon", notification.largeIcon}});
    // A failed call changes nothing: an earlier notification of the same id stays scheduled.
    if (Fails("Send")) return;
    Remove(Schedule().scheduled, id);
    Schedule().scheduled.push_back({id, channel, notification});
    Schedule().Save();
}

void NotificationStandIn::CancelScheduled(int id) {
    Record("CancelScheduled", {{"id", id}});
    if (Remove(Schedule().scheduled, id)) Schedule().Save();
}

void NotificationStandIn::CancelAllScheduled() {
    Record("CancelAllScheduled");
    // Leaves the delivered list alone, so `StatusOf` still answers `Delivered` for what has been
    // shown.
    Schedule().scheduled.clear();
    Schedule().Save();
}

NotificationStatus NotificationStandIn::StatusOf(int id) {
    // The scheduled list is asked first, so a repeating notification that has been delivered still
    // counts as `Scheduled`.
    if (Find(Schedule().scheduled, id)) return NotificationStatus::Scheduled;
    return Find(Schedule().delivered, id) ? NotificationStatus::Delivered : NotificationStatus::Unknown;
}

std::optional<NotificationIntent> NotificationStandIn::OpeningIntent() {
    // Gives the intent once and clears it, so a second call finds nothing and one tap is not
    // handled twice.
    return std::exchange(_tapped, std::nullopt);
}

void NotificationStandIn::OnFrame() {
    // Goes through a returned copy, so a handler of `Received` may send or cancel notifications
    // without upsetting the loop. The schedule is already up to date when the handlers run.
    for (const NotificationIntent& intent : TakeDue()) {
        Record("Delivered", {{"id", intent.id}, {"title", intent.notification.title}});
        Received.Raise(intent);
    }
}

Intents NotificationStandIn::TakeDue() {
    NotificationSchedule& schedule = Schedule();
    if (schedule.scheduled.empty()) return {};
    const Engine::DateTime now = Engine::Slot<Engine::Clock>().LocalNow();
    Intents due;
    // Collects copies first, as the next loop adds to and removes from `scheduled`, which must not
    // happen while iterating over it.
    for (const NotificationIntent& intent : schedule.scheduled) {
        if (intent.notification.fireTime <= now) due.push_back(intent);
    }
    // Taken by value: the fire time is changed below for the next turn, while the entry in `due`
    // keeps the one that has just passed.
    for (NotificationIntent intent : due) {
        Remove(schedule.scheduled, intent.id);
        Remove(schedule.delivered, intent.id);
        schedule.delivered.push_back(intent);
        const Engine::TimeSpan period = intent.notification.repeatInterval.value_or(Engine::TimeSpan());
        // No interval, or one of zero or less, ends here. This also keeps a zero out of the
        // remainder below.
        if (period <= Engine::TimeSpan()) continue;
        // Keeps to the original rhythm and skips the turns that were missed. Due at 10:00 with a
        // period of one hour and found at 12:15, it is 2:15 late; the remainder is 15 minutes, so
        // the next is 45 minutes from now, at 13:00. Found exactly on time, it comes a full period
        // later. The result is later than `now`, so it cannot fall due again at once.
        intent.notification.fireTime = now + (period - (now - intent.notification.fireTime) % period);
        schedule.scheduled.push_back(intent);
    }
    if (!due.empty()) schedule.Save();
    return due;
}

NotificationSchedule& NotificationStandIn::Schedule() {
    // Read from the file at the first use; after that the copy in memory is what counts, and a
    // change to the file is not noticed.
    if (!_schedule) _schedule = NotificationSchedule::Load();
    return *_schedule;
}

}  // namespace Sdk
