#pragma once

#include "engine/core/Ref.h"
#include "framework/modules/GuardedStart.h"
#include "framework/modules/ModuleConfig.h"
#include "framework/start/Singleton.h"

namespace QuorvaneGames::Fenwark {

/// All of `Service` that does not depend on its types.
class ServiceBase : public GuardedStart {
public:
    /// Holds the call until the service has reported `Initialized`; after a failed start it never runs.
    /// With a method name, holding and running it are logged.
    void WhenInitialized(Engine::Action callback, std::string_view methodName = {});

    Fenwark::InitializationResult InitializationResult() const { return State().Value(); }
    /// Of its start, in seconds.
    double Duration() const { return SecondsTaken(); }

protected:
    /// Hands the instance to its module's registry; the service's load-time hook calls it.
    virtual void RegisterToModule() = 0;

private:
    virtual Engine::Ref<ModuleConfig> BaseModuleConfig() const = 0;

    bool NeedsInternet() const final { return false; }
    LogFlags InitialLogFlags() const final;
    void LogCompletion(Fenwark::InitializationResult result) final;
};

/// The base of a module's vendor back-end, which its module starts, once.
template <class TService, class TModule, class TModuleConfig, class TModuleDebugger>
class Service : public ServiceBase, public Singleton<TService> {
public:
    static TModule& Module() { return TModule::Instance(); }
    static Engine::Ref<TModuleConfig> ModuleConfig() { return TModule::Config(); }

private:
    Engine::Ref<Fenwark::ModuleConfig> BaseModuleConfig() const final { return ModuleConfig(); }
};

}  // namespace QuorvaneGames::Fenwark
