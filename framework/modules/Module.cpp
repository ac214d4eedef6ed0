/*
 * Supplies the answers that a guarded start asks of a module, taking them from its settings asset,
 * and runs the steps of the load-time hook. The asset is looked up at each question, so a missing
 * one is refused at the start and not at load.
 */
#include "framework/modules/Module.h"

#include "framework/remote/Driftel.h"

namespace QuorvaneGames::Fenwark {

bool ModuleBase::CheckReadyStatusAndReport(std::string_view methodName) {
    if (!Ready()) Logger().Error(Concat("Attempted to ", methodName, " before service initialization"));
    return Ready();
}

void ModuleBase::RunLoadTimeSteps(RemoteKeys remoteKeys) {
    // Made now, so that remote values never reach its flags.
    QuorvaneGames::Utilities::Logger& logger = Logger();
    const Engine::Ref<ModuleConfig> config = BaseConfig();
    // Comes before the `AutoInitialize` check, so that a module which is started later, by other
    // code, still has its settings registered for remote values.
    if (remoteKeys == RemoteKeys::Register) DriftelModule::Driftel::RegisterConfig(config);
    if (!config || !config->AutoInitialize) return;
    logger.Info("Auto Initializing");
    Initialize();
}

std::string ModuleBase::Refusal() const {
    const Engine::Ref<ModuleConfig> config = BaseConfig();
    if (!config) return "Config is not found!";
    return config->Enabled ? "" : Name() + " is not enabled!";
}

bool ModuleBase::NeedsInternet() const {
    return BaseConfig()->InternetRequired();
}

LogFlags ModuleBase::InitialLogFlags() const {
    const Engine::Ref<ModuleConfig> config = BaseConfig();
    return config ? config->LogFlags : LogFlags::All;
}

void ModuleBase::LogCompletion(InitializationResult result) {
    // A late start gives "LateInitialization complete with result: ...", as the prefix carries no
    // blank.
    Logger().Info("{0}Initialization complete with result: {1}. It took {2} seconds.", LatePrefix(), result,
                  InitializationDuration());
}

}  // namespace QuorvaneGames::Fenwark
