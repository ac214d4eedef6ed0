/*
 * Keeps the notification schedule in one JSON file between launches. `Load` turns the file into
 * the permission and the two lists, and `Save` writes them back whole, through the helpers `Read`
 * and `Write`. Trouble with the file ends in a warning, so the game can go on with an empty or
 * unsaved schedule.
 */
#include "sdk/notifications/NotificationSchedule.h"

#include <filesystem>

#include "engine/assets/Fields.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"

namespace Sdk {

namespace {

using Engine::Slot;
using Engine::Value;
using Engine::ValueMap;

/// Many times what a schedule of every notification the game sends takes.
constexpr std::size_t kMaxBytes = 1 << 20;

std::filesystem::path File() {
    return Slot<Engine::AppInfo>().dataFolder / "sdk-notifications.json";
}

// `Read` looks up the same keys, so the two must change together. The icons are not written, and a
// notification that is read back has empty ones.
Value Write(const std::vector<NotificationIntent>& intents) {
    Engine::ValueList list;
    for (const auto& [id, channel, notification] : intents) {
        list.items.emplace_back(ValueMap{{"id", id},
                                         {"channel", channel},
                                         {"title", notification.title},
                                         {"text", notification.text},
                                         {"fireTicks", notification.fireTime.ticks},
                                         {"repeat", Engine::ToValue(notification.repeatInterval)},
                                         {"data", notification.intentData}});
    }
    return list;
}

// One bad entry spoils the list: the exception goes up to `Load`, which gives up the whole file
// and not just that entry.
std::vector<NotificationIntent> Read(const Value& list) {
    std::vector<NotificationIntent> intents;
    for (const ValueMap& entry : Engine::FromValue<std::vector<ValueMap>>(list)) {
        // The fire time is stored as a bare tick count. Adding it to tick 0 of the local kind
        // restores the same count and marks it as local time again, which the stored number does
        // not say.
        const Engine::TimeSpan fireTicks(Engine::FromValue<std::int64_t>(entry.At("fireTicks")));
        intents.push_back({entry.At("id").As<int>(),
                           entry.At("channel").As<std::string>(),
                           {.title = entry.At("title").As<std::string>(),
                            .text = entry.At("text").As<std::string>(),
                            .fireTime = Engine::DateTime{0, Engine::DateTime::Kind::Local} + fireTicks,
                            .repeatInterval = Engine::FromValue<std::optional<Engine::TimeSpan>>(entry.At("repeat")),
                            .intentData = entry.At("data").As<std::string>()}});
    }
    return intents;
}

}  // namespace

NotificationSchedule NotificationSchedule::Load() {
    // Catches any standard exception, as reading, parsing and converting can each fail in their
    // own way.
    try {
        const auto text = Slot<Engine::Files>().Read(File(), kMaxBytes);
        if (!text) return {};
        const auto stored = Engine::ParseJson(*text).As<ValueMap>();
        // The three parts are read before anything is returned, so damage in "delivered" also
        // drops the permission and the scheduled list, and no half-read schedule gets out.
        return {Engine::FromValue<std::optional<PermissionStatus>>(stored.At("permission")),
                Read(stored.At("scheduled")), Read(stored.At("delivered"))};
    } catch (const std::exception& failure) {
        Engine::LogWarning(std::string("The notification schedule starts empty: ") + failure.what());
    }
    // Kept, as the next save writes in its place.
    try {
        if (const auto kept = Slot<Engine::Files>().SetAside(File())) {
            Engine::LogWarning("The schedule that could not be read is kept as " + kept->string());
        }
    } catch (const Engine::FileError& failure) {
        // The old file may then still be in its place, where the next save replaces it. The
        // schedule starts empty all the same.
        Engine::LogWarning(failure.what());
    }
    return {};
}

// Writes the present state in full, so a caller saves after a change and need not say what
// changed.
void NotificationSchedule::Save() const {
    const ValueMap stored{
        {"permission", Engine::ToValue(permission)}, {"scheduled", Write(scheduled)}, {"delivered", Write(delivered)}};
    try {
        Slot<Engine::Files>().Write(File(), Engine::ToJson(stored, 2));
    } catch (const Engine::FileError& failure) {
        // The schedule in memory is unaffected and stays in use, so a later save can still store
        // this change.
        Engine::LogWarning(std::string("The notification schedule was not kept: ") + failure.what());
    }
}

}  // namespace Sdk
