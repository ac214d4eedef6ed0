/*
 * Decides whether a log level is on, builds the text of a line and sends it to the engine's log.
 */
#include "framework/logging/Logger.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AppInfo.h"
#include "engine/scene/Component.h"
#include "framework/logging/Logging.h"

namespace QuorvaneGames::Utilities {
namespace {

std::string PathOf(const Engine::Object& context) {
    if (const auto* object = dynamic_cast<const Engine::SceneObject*>(&context)) return object->Path();
    if (const auto* asset = dynamic_cast<const Engine::Asset*>(&context)) return asset->Path();
    const auto* component = dynamic_cast<const Engine::Component*>(&context);
    // A component reads as its owner's path, a colon and its type; another kind of object as its
    // type alone.
    return (component ? component->Owner().Path() + ":" : "") + Engine::TypeName(typeid(context));
}

}  // namespace

bool Logger::IsOn(LogFlags level) {
    if (FlagsGetter) Flags = FlagsGetter();
    // Both sets must hold the level: with Flags at Info and Error (10) and the global ones at
    // Warning and Error (12), just Error (8) is on.
    return (Flags & level) != LogFlags::None && (Logging::GlobalFlags() & level) != LogFlags::None;
}

std::string Logger::ContextLine(const Engine::Object& context) {
    return "\nat " + PathOf(context);
}

std::string Logger::Compose(std::string_view message) const {
    // With the prefix LevelUtility the line starts with [LEVELUTILITY]; a blank prefix adds no
    // brackets.
    std::string line = Engine::IsBlank(Prefix) ? "" : "[" + Engine::ToUpper(Prefix) + "] ";
    return line.append(message).append("\n[").append(Engine::Slot<Engine::AppInfo>().id).append("]");
}

void Logger::Write(LogFlags level, std::string_view line) {
    if (level == LogFlags::Error) return Engine::LogError(line);
    if (level == LogFlags::Warning) return Engine::LogWarning(line);
    // Debug goes out as info too.
    Engine::LogInfo(line);
}

}  // namespace QuorvaneGames::Utilities
