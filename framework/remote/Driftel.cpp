/*
 * Fills the fields of registered settings assets with values from remote services, keeping a local
 * cache between runs. Assets and services are registered first, since the start goes through both
 * lists once. It then waits for the consent manager to report, binds every field to its cached
 * value, and starts the services. When the last of them has reported, each field is synced from
 * its provider, the cache is saved, and only then does the module report its own result.
 */
#include "framework/remote/Driftel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Secret.h"
#include "engine/core/Text.h"
#include "framework/consent/DataUsageConsentManager.h"
#include "framework/remote/DriftelDebugger.h"
#include "framework/remote/RemoteField.h"
#include "framework/store/Vaultra.h"

namespace QuorvaneGames::DriftelModule {

using Fenwark::InitializationResult;
using Utilities::Concat;
using Utilities::LogFlags;

Driftel::Driftel() = default;
Driftel::~Driftel() = default;

void Driftel::Inject() {
    InjectModule(Fenwark::RemoteKeys::None);
}

// Works before the module has started, as it needs only the instance's logger and the config. The
// list is kept in the config asset, and an asset already on it is left there once, with a warning.
void Driftel::RegisterConfig(const Engine::Ref<Engine::Asset>& asset) {
    Utilities::Logger& logger = Instance().Logger();
    if (!asset) return logger.Error("You can't register a null object!");
    // Without its settings the module refuses to start, and says so then.
    if (!Config()) return;
    auto& registered = Config()->ConfigLists;
    if (std::ranges::find(registered, asset) == registered.end()) return registered.push_back(asset);
    const Engine::Asset& registering = *asset;
    logger.Warning(Concat(Engine::TypeName(typeid(registering)), " is already registered."));
}

// The name identifies a service, and the first one to take it wins. The service is held by
// reference, so it must outlive this module.
void Driftel::RegisterService(std::string name, IRemoteSettingsService& service) {
    Driftel& self = Instance();
    if (self.FindService(name)) return self.Logger().Warning(Concat(name, " is already added to Driftel"));
    self.Logger().Debug(Concat(name, " is registered to Driftel"));
    // The name is moved only here, after the log lines, because `Concat` holds references to its
    // pieces.
    self._services.push_back({std::move(name), service});
}

// `InitializeConfig` fills the defaults under cache ids, so `key` has to match one of those. It
// gives null for an unknown key, and for every key before the fields are bound.
const Engine::Value* Driftel::DefaultFor(const std::string& key, Utilities::Logger& logger) const {
    const Engine::Value* value = _defaults.Member(key);
    if (!value) logger.Error(Concat(key, " isn't in defaultValues dictionary. Returning\"default\"..."));
    return value;
}

VaultraModule::Vaultra& Driftel::Cache() {
    // Opened on first use, without an error handler or automatic saving, so changes last beyond
    // this run only through the explicit `Save` in `AllServicesInitialized`.
    if (!_cache) _cache = VaultraModule::Vaultra::Preferences("Driftel", nullptr, false);
    return *_cache;
}

std::string Driftel::LoggableText(const std::string& cacheId, const Engine::Value& value) const {
    // Asked of the assets, not of the bound fields: the cache can be logged before anything is bound.
    for (const Engine::Ref<Engine::Asset>& asset : Config()->ConfigLists) {
        for (const RemoteField& field : RemoteField::AllOf(asset)) {
            if (field.IsSecret() && field.CacheId() == cacheId) return std::string(Engine::kMaskedSecret);
        }
    }
    return Engine::FormatValue(value);
}

void Driftel::OnInitialize(Fenwark::ResultCallback setResult) {
    // Kept because the result is usually known long after this method returns, in
    // `AllServicesInitialized`.
    _setResult = setResult;
    // With no services the loop in `InitializeServices` would run zero times, nothing would reach
    // `AllServicesInitialized`, and the start would never end.
    if (_services.empty()) {
        Logger().Error("There is no service registered!");
        return _setResult(InitializationResult::FailedToInitialize);
    }
    Require(DataUsageConsent::DataUsageConsentManager::Instance(), [this] {
        for (const Engine::Ref<Engine::Asset>& asset : Config()->ConfigLists) InitializeConfig(asset);
        InitializeServices();
    });
}

void Driftel::InitializeConfig(const Engine::Ref<Engine::Asset>& asset) {
    const Engine::Asset& configuration = *asset;
    Logger().Info("Starting configuration: {0}", Engine::TypeName(typeid(configuration)));
    for (const RemoteField& field : RemoteField::AllOf(asset)) {
        const std::string cacheId = field.CacheId();
        LoadOrCreateCache(field);
        // Fields may share a cache id. The first one bound supplies the default, and a later one
        // replaces it only if it is marked `UseAsDefault`.
        if (field.UseAsDefault() || !_defaults.Member(cacheId)) _defaults.Set(cacheId, field.StoredForm());
        // Asked first because `LoggableText` walks the fields of every registered asset, which is
        // too much work for a line that is off.
        if (Logger().IsOn(LogFlags::Debug)) {
            Logger().Debug(
                "Remote variable field \"{0} ({1} - cache id: {2})\" is waiting for configuration with default value: "
                "{3}",
                field.Key(), field.Name(), cacheId, LoggableText(cacheId, _defaults.At(cacheId)));
        }
        _fields.push_back(field);
    }
}

// Leaves an entry in the cache for the field in every case, which `Sync` relies on. A missing
// entry, or an enumeration not cached as a 32-bit integer, is replaced by the field's own stored
// form; otherwise the cached value is written to the field.
void Driftel::LoadOrCreateCache(const RemoteField& field) {
    Engine::ValueMap& cache = Cache().storedValues;
    const std::string cacheId = field.CacheId();
    const Engine::Value* cached = cache.Member(cacheId);
    if (!cached || (field.Kind() == ValueKind::Enumeration && !cached->Is<std::int32_t>())) {
        cache.Set(cacheId, field.StoredForm());
        return;
    }
    try {
        field.Write(*cached);
    } catch (const std::exception& error) {
        Engine::LogException(error);
        // JSON that the field refuses is only logged and stays in the cache, while any other
        // refused value is overwritten below.
        if (field.IsJson())
            return Logger().Error("Couldn't parse {0} : {1}", field.Name(),
                                  Engine::QuoteRefused(LoggableText(cacheId, *cached)));
        Logger().Error(Concat("Re-adding ", field.Key(), " to cache"));
        cache.Set(cacheId, field.StoredForm());
    }
}

void Driftel::InitializeServices() {
    for (const Provider& provider : _services) {
        provider.service.Initialize();
        // Failed services are counted too, so one that fails does not hold up the rest. With three
        // services the lines run 1/3, 2/3, 3/3, and the third report, whatever its status,
        // triggers the sync.
        provider.service.WhenReady([this, name = provider.name](InitializationResult result) {
            ++_reportedServices;
            Logger().Info("{0}Initialized service {1}/{2}: {3}; Status: {4}", LatePrefix(), _reportedServices,
                          _services.size(), name, result);
            if (_reportedServices == _services.size()) AllServicesInitialized();
        });
    }
}

void Driftel::AllServicesInitialized() {
    for (const RemoteField& field : _fields) Sync(field);
    // Saved once, after all fields are synced, and before the result is reported, so that whoever
    // waits for this module finds both fields and cache up to date.
    Cache().Save();
    _setResult(InitializationResult::Initialized);
}

// The provider is found and asked by the field's key, but the value is cached under its cache id.
// A field without a usable provider is skipped and keeps what `LoadOrCreateCache` left it.
void Driftel::Sync(const RemoteField& field) {
    const Provider* provider = ProviderOf(field.Key());
    if (!provider) return;
    if (LateInitialized())
        Logger().Debug("Remote setting field \"{0}\" is provided by {1} [LATE INITIALIZE - CACHE UPDATE ONLY]",
                       field.Key(), provider->name);
    else
        Logger().Debug("Remote setting field \"{0}\" is provided by {1}", field.Key(), provider->name);

    Engine::ValueMap& cache = Cache().storedValues;
    const std::string cacheId = field.CacheId();
    Engine::Guarded([&] { cache.Set(cacheId, provider->service.GetValue(field.Kind(), field.Key())); });
    // A late start must not change settings while the app is already running. With 3 cached and 5
    // from the service, a normal start writes 5 to the field now; a late one leaves it at 3, and
    // the next run reads 5 from the cache.
    if (LateInitialized()) return;

    const Engine::Value& value = cache.At(cacheId);
    try {
        field.Write(value);
    } catch (const std::exception& error) {
        if (field.IsJson())
            Logger().Error("Couldn't parse {0}: {1}", field.Name(), Engine::QuoteRefused(LoggableText(cacheId, value)));
        Engine::LogException(error);
    }
}

// A key that is missing from the map and one mapped to a blank name get the same error; a name
// that no registered service bears gets its own. Each ends in null.
const Driftel::Provider* Driftel::ProviderOf(const std::string& key) {
    const auto& providers = Config()->settingProviderMap;
    const auto named = providers.find(key);
    if (named == providers.end() || Engine::IsBlank(named->second)) {
        Logger().Error("Remote setting field \"{0}\" doesn't have a provider", key);
        return nullptr;
    }
    const Provider* provider = FindService(named->second);
    if (!provider)
        Logger().Error("Remote setting field \"{0}\" has an invalid provider! (provider: {1})", key, named->second);
    return provider;
}

// The pointer leads into `_services`, so use it at once and don't keep it across a later
// registration.
const Driftel::Provider* Driftel::FindService(std::string_view name) const {
    const auto found = std::ranges::find(_services, name, &Provider::name);
    return found == _services.end() ? nullptr : &*found;
}

}  // namespace QuorvaneGames::DriftelModule
