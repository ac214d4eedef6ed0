#include "sdk/standin/Settings.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"

namespace Sdk {
namespace {

/// The most that the data folder's sdk.json may hold.
constexpr std::size_t kMaxOverrideBytes = 1 << 20;

}  // namespace

void Settings::Load() {
    const std::scoped_lock lock(_mutex);
    if (std::exchange(_loaded, true)) return;
    _sections = Engine::LoadAsset<SettingsAsset>("sdk")->Data().As<Engine::ValueMap>();

    const std::filesystem::path file = Engine::Slot<Engine::AppInfo>().dataFolder / "sdk.json";
    try {
        if (const auto text = Engine::Slot<Engine::Files>().Read(file, kMaxOverrideBytes)) Override(*text);
    } catch (const std::exception& error) {
        Engine::LogError(file.string() + " is ignored: " + error.what());
    }
}

Engine::Value Settings::Get(std::string_view section, std::string_view key) {
    const std::scoped_lock lock(_mutex);
    Load();
    const Engine::Value* keys = _sections.Member(section);
    const Engine::Value* value = keys && keys->Members() ? keys->Members()->Member(key) : nullptr;
    return value ? *value : Engine::Value();
}

Engine::ValueMap Settings::Section(std::string_view section) {
    const std::scoped_lock lock(_mutex);
    Load();
    const Engine::Value* keys = _sections.Member(section);
    return keys && keys->Members() ? *keys->Members() : Engine::ValueMap();
}

void Settings::Override(std::string_view json) {
    const Engine::Value parsed = Engine::ParseJson(json);
    Engine::ValueMap overrides = Engine::FromValue<Engine::ValueMap>(parsed, "sdk.json");
    // So that a copy of the shipped file is a good override.
    overrides.Remove("type");
    const auto sections = Engine::FromValue<Engine::OrderedMap<std::string, Engine::ValueMap>>(overrides, "sdk.json");

    const std::scoped_lock lock(_mutex);
    for (const auto& [name, keys] : sections) {
        Engine::ValueMap merged = Section(name);
        for (const auto& [key, value] : keys) merged.Set(key, value);
        _sections.Set(name, std::move(merged));
    }
}

}  // namespace Sdk
