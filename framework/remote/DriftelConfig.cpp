/*
 * Declares the data fields of the remote-settings config, drops empty asset references after
 * loading, and reports each remote key in the assets under "Config/" that the provider map lacks.
 * The tool function at the end changes that same map on the loaded config.
 */
#include "framework/remote/DriftelConfig.h"

#include "engine/assets/Fields.h"
#include "framework/modules/QGUtility.h"
#include "framework/remote/RemoteField.h"

namespace QuorvaneGames::DriftelModule {

void DriftelConfig::Describe(Engine::Fields<DriftelConfig>& fields) {
    fields.Base<ModuleConfig>();
    fields.Add("Enabled", &DriftelConfig::Enabled);
    fields.Add("LogFlags", &DriftelConfig::LogFlags);
    fields.Add("defaultProvider", &DriftelConfig::defaultProvider);
    fields.Add("settingProviderMap", &DriftelConfig::settingProviderMap);
    fields.Add("ConfigLists", &DriftelConfig::ConfigLists);
}

void DriftelConfig::TrimConfigLists() {
    std::erase_if(ConfigLists, [](const Engine::Ref<Engine::Asset>& asset) { return !asset; });
}

void DriftelConfig::OnLoad(const Engine::Reader& /*reader*/) {
    TrimConfigLists();
}

/// Every remote key of every settings asset needs a provider.
void DriftelConfig::Check(const Engine::Reader& reader) {
    // Problems found while listing the paths are collected here and not passed on.
    auto& library = Engine::Slot<Engine::AssetLibrary>();
    Engine::Problems reportedByTheirOwnLoad;
    for (const std::string& path : library.AllPaths(reportedByTheirOwnLoad)) {
        if (!path.starts_with("Config/")) continue;
        Engine::Ref<Engine::Asset> asset;
        try {
            asset = library.Load<Engine::Asset>(path);
        } catch (const Engine::DataError&) {
            // An asset that cannot be loaded is skipped, so that the keys of the remaining ones
            // are still checked.
            continue;
        }
        for (const RemoteField& field : RemoteField::AllOf(asset)) {
            // Only the presence of the key counts here; the provider's name is not compared with
            // the registered services.
            if (settingProviderMap.contains(field.Key())) continue;
            reader.At("settingProviderMap")
                .Fail("the remote key \"" + field.Key() + "\" of " + path + " has no provider");
        }
    }
}

// Replaces the entry when the key already has one. It changes the loaded config object and writes
// no file.
void RemoteProviderUtilities::UpdateRemoteVariable(const std::string& variable, std::string provider) {
    Fenwark::QGUtility::LoadConfig<DriftelConfig>()->settingProviderMap[variable] = std::move(provider);
}

}  // namespace QuorvaneGames::DriftelModule
