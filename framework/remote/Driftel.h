#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/modules/Module.h"
#include "framework/remote/DriftelConfig.h"
#include "framework/remote/IRemoteSettingsService.h"
#include "framework/remote/RemoteSettingAttribute.h"

namespace QuorvaneGames::VaultraModule {
class Vaultra;
}

namespace QuorvaneGames::DriftelModule {

class DriftelDebugger;
class RemoteField;

/// The remote-settings module. Its start writes into every field that carries a `RemoteSettingAttribute`: first the
/// value cached at the last sync, then the provider's. After a late start the provider's values reach only the cache.
class Driftel final : public Fenwark::Module<Driftel, DriftelConfig, DriftelDebugger> {
public:
    struct Provider {
        std::string name;
        IRemoteSettingsService& service;
    };

    Driftel();
    ~Driftel() override;

    /// Load-time hook, after the first scene.
    static void Inject();

    /// An asset that comes after the module has bound its fields is listed but not bound.
    static void RegisterConfig(const Engine::Ref<Engine::Asset>& asset);
    static void RegisterService(std::string name, IRemoteSettingsService& service);
    /// In the order of their registration.
    static const std::vector<Provider>& Services() { return Instance()._services; }

    /// By cache id: what the providers answer for a key that has no remote value.
    const Engine::ValueMap& DefaultRemoteVariables() const { return _defaults; }
    /// The default of one key; null, after a line in a provider's log, when it has none.
    const Engine::Value* DefaultFor(const std::string& key, Utilities::Logger& logger) const;
    /// By cache id: the values of the last sync.
    VaultraModule::Vaultra& Cache();
    /// A value as the log may show it: masked when a field with this cache id is secret.
    std::string LoggableText(const std::string& cacheId, const Engine::Value& value) const;

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void InitializeConfig(const Engine::Ref<Engine::Asset>& asset);
    void LoadOrCreateCache(const RemoteField& field);
    void InitializeServices();
    void AllServicesInitialized();
    void Sync(const RemoteField& field);
    const Provider* ProviderOf(const std::string& key);
    const Provider* FindService(std::string_view name) const;

    std::vector<Provider> _services;
    std::vector<RemoteField> _fields;
    Engine::ValueMap _defaults;
    std::unique_ptr<VaultraModule::Vaultra> _cache;
    Fenwark::ResultCallback _setResult;
    std::size_t _reportedServices = 0;
};

}  // namespace QuorvaneGames::DriftelModule
