#include "framework/modules/Service.h"

namespace QuorvaneGames::Fenwark {

void ServiceBase::WhenInitialized(Engine::Action callback, std::string_view methodName) {
    if (Ready()) return callback();
    if (!methodName.empty()) Logger().Warning(Concat(methodName, " will be invoked after successful initialization"));
    // A service never starts again, so holding the call would only fill memory for the rest of the run.
    if (HasReported()) return;
    StartResult::WhenInitialized([this, callback, name = std::string(methodName)] {
        callback();
        if (!name.empty()) Logger().Info(Concat(name, " invoked after successful initialization"));
    });
}

LogFlags ServiceBase::InitialLogFlags() const {
    const Engine::Ref<ModuleConfig> config = BaseModuleConfig();
    return config ? config->LogFlags : LogFlags::All;
}

void ServiceBase::LogCompletion(Fenwark::InitializationResult result) {
    Logger().Info("Status: {0}. It took {1} seconds.", result, Duration());
}

}  // namespace QuorvaneGames::Fenwark
