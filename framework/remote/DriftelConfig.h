#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/modules/ModuleConfig.h"

namespace QuorvaneGames::DriftelModule {

/// The settings of the remote-settings module.
class DriftelConfig final : public Fenwark::ModuleConfig {
public:
    static void Describe(Engine::Fields<DriftelConfig>& fields);

    bool InternetRequired() const override { return true; }
    /// Removes the empty entries of `ConfigLists`.
    void TrimConfigLists();

    std::string defaultProvider = "FirebaseRemoteConfigService";
    /// Which provider answers each remote key. A key that is not here is never synced.
    std::map<std::string, std::string, std::less<>> settingProviderMap;
    /// The registered assets, in order; those listed in the data come first.
    std::vector<Engine::Ref<Engine::Asset>> ConfigLists;

private:
    void OnLoad(const Engine::Reader& reader) override;
    void Check(const Engine::Reader& reader) override;
};

namespace RemoteProviderUtilities {

/// For tools: chooses the provider of a remote key.
void UpdateRemoteVariable(const std::string& variable, std::string provider);

}  // namespace RemoteProviderUtilities

}  // namespace QuorvaneGames::DriftelModule
