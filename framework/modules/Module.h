#pragma once

#include "framework/modules/GuardedStart.h"
#include "framework/modules/ModuleConfig.h"
#include "framework/modules/QGUtility.h"
#include "framework/start/Singleton.h"

namespace QuorvaneGames::Fenwark {

/// Whether a module's load-time hook hands its settings to the remote-settings module.
enum class RemoteKeys { None, Register };

/// All of `Module` that does not depend on its types.
class ModuleBase : public GuardedStart {
public:
    /// Empty when the asset is missing.
    virtual Engine::Ref<ModuleConfig> BaseConfig() const = 0;
    /// In seconds.
    double InitializationDuration() const { return SecondsTaken(); }

protected:
    /// True when ready; otherwise logs the attempt.
    bool CheckReadyStatusAndReport(std::string_view methodName);
    void RunLoadTimeSteps(RemoteKeys remoteKeys);

private:
    std::string Refusal() const final;
    bool NeedsInternet() const final;
    LogFlags InitialLogFlags() const final;
    void LogCompletion(InitializationResult result) final;
};

/// The base of a publisher module: one instance, a settings asset, a logger, a guarded start and a debug page.
/// The debugger may be only declared in the module's header.
///
///     class Verdane : public Fenwark::Module<Verdane, VerdaneConfig, VerdaneDebugger> {
///     public:
///         static void Inject();  // Calls InjectModule(); the folder's registration makes it a load-time hook.
///     private:
///         void OnInitialize(Fenwark::ResultCallback setResult) override;
///     };
template <class TModule, class TModuleConfig, class TModuleDebugger>
class Module : public ModuleBase, public Singleton<TModule> {
public:
    /// Empty when the asset is missing.
    static Engine::Ref<TModuleConfig> Config() { return QGUtility::LoadConfig<TModuleConfig>(); }
    Engine::Ref<ModuleConfig> BaseConfig() const final { return Config(); }

protected:
    static void InitializeDebugger() { TModuleDebugger::Instance().Initialize(); }

    /// What every load-time hook does: sets up the debug page, registers the settings, and starts if they say so.
    static void InjectModule(RemoteKeys remoteKeys) {
        Module& module = TModule::Instance();
        InitializeDebugger();
        module.RunLoadTimeSteps(remoteKeys);
    }
};

}  // namespace QuorvaneGames::Fenwark
