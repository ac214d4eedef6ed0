/*
 * Starts the simulated service without any SDK: the outcome is read from a config flag and
 * reported within the OnInitialize call itself.
 */
#include "ads/dummy/DummyMediationService.h"

namespace QuorvaneGames::LumoraModule::Services::Dummy {

const DummyMediationServiceConfig* DummyMediationService::ServiceConfig() const {
    return Fenwark::QGUtility::LoadConfig<DummyMediationServiceConfig>().Get();
}

void DummyMediationService::OnInitialize(Fenwark::ResultCallback setResult) {
    using enum Fenwark::InitializationResult;
    const DummyMediationServiceConfig* config = ServiceConfig();
    if (!config) Logger().Error("Config is not found!");
    // A missing config fails here through the short circuit, so the flag is never read through
    // null.
    setResult(config && config->InitializeSuccessfully ? Initialized : FailedToInitialize);
}

}  // namespace QuorvaneGames::LumoraModule::Services::Dummy
