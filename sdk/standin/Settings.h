#pragma once

#include <mutex>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Value.h"

namespace Sdk {

/// The class of assets/sdk.json.
class SettingsAsset final : public Engine::DocumentAsset {};

/// How the stand-ins behave: `Engine::Slot<Settings>()`. It is assets/sdk.json, overridden key by key by sdk.json in
/// the data folder. Once loaded, any thread may use it.
class Settings {
public:
    /// Reads both files, unless that has been done. An override that cannot be read is logged and left out.
    void Load();

    /// One key of one section; none when it is not set.
    Engine::Value Get(std::string_view section, std::string_view key);
    /// All the keys of a section.
    Engine::ValueMap Section(std::string_view section);

    /// Overrides further, from now on: `Override(R"({"firebase": {"fail": ["Fetch"]}})")`.
    /// Throws, and changes nothing, unless the text is an object of objects.
    void Override(std::string_view json);

private:
    std::recursive_mutex _mutex;
    Engine::ValueMap _sections;
    bool _loaded = false;
};

}  // namespace Sdk
