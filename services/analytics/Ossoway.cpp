/*
 * Collects the back-ends and starts them in turn once consent, and after it the remote settings,
 * have called back. They are held by plain pointer, so a registered object must live as long as
 * the module uses it.
 */
#include "services/analytics/Ossoway.h"

#include <algorithm>

#include "framework/consent/DataUsageConsentManager.h"
#include "framework/remote/Driftel.h"
#include "services/analytics/OssowayDebugger.h"

namespace QuorvaneGames::OssowayModule {

using Fenwark::Concat;
using Fenwark::InitializationResult;

void Ossoway::Inject() {
    InjectModule(Fenwark::RemoteKeys::Register);
}

void Ossoway::RegisterService(IAnalyticsService& service) {
    Ossoway& module = Instance();
    const std::string name = Engine::TypeName(typeid(service));
    // Sameness is the object's address. A second entry would be initialised and counted twice.
    if (std::ranges::count(module._services, &service) > 0) {
        return module.Logger().Warning(Concat(name, " is already added to Ossoway"));
    }
    module._services.push_back(&service);
    module.Logger().Debug(Concat(name, " is registered to Ossoway"));
}

void Ossoway::OnInitialize(Fenwark::ResultCallback setResult) {
    // Stored first, because a Require that calls back at once reaches InitializeServices within
    // this call.
    _setResultCallback = std::move(setResult);
    Require(DataUsageConsent::DataUsageConsentManager::Instance(), [this] {
        Require(DriftelModule::Driftel::Instance(), {this, &Ossoway::InitializeServices});
    });
}

void Ossoway::InitializeServices() {
    if (_services.empty()) {
        Logger().Error("There is no service registered!");
        return _setResultCallback(InitializationResult::FailedToInitialize);
    }
    // Walks a copy, since a registration during the loop could reallocate _services and invalidate
    // its iterators.
    for (IAnalyticsService* service : std::vector(_services)) {
        Logger().Info(Concat("Initializing ", Engine::TypeName(typeid(*service))));
        service->Initialize();
        service->WhenReady([this, service](InitializationResult result) { OnServiceReady(*service, result); });
    }
}

void Ossoway::OnServiceReady(const IAnalyticsService& service, InitializationResult result) {
    Logger().Info("Service {0} / {1}: \"{2}\" initialization result: {3}", ++_initializedServiceCount, _services.size(),
                  Engine::TypeName(typeid(service)), result);
    // With five back-ends, the fourth report leaves 4 < 5 and the fifth gives the result.
    if (_initializedServiceCount >= _services.size()) _setResultCallback(InitializationResult::Initialized);
}

}  // namespace QuorvaneGames::OssowayModule
