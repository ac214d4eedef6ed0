#pragma once

#include <cstddef>
#include <vector>

#include "framework/modules/Module.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/OssowayConfig.h"

namespace QuorvaneGames::OssowayModule {

class OssowayDebugger;

/// The analytics module. It starts its back-ends once consent and the remote settings have reported, and reports
/// `Initialized` once every back-end has reported, whatever their results.
class Ossoway final : public Fenwark::Module<Ossoway, OssowayConfig, OssowayDebugger> {
public:
    /// Load-time hook, before the first scene.
    static void Inject();

    static void RegisterService(IAnalyticsService& service);
    /// In the order of their registration.
    static const std::vector<IAnalyticsService*>& Services() { return Instance()._services; }

    /// The first back-end that is a T; null when there is none.
    template <class T>
    static T* Service() {
        for (IAnalyticsService* service : Services()) {
            if (auto* match = dynamic_cast<T*>(service)) return match;
        }
        return nullptr;
    }

    template <class T>
    [[deprecated("Use Ossoway.Service instead")]] T* GetService() const {
        return Service<T>();
    }

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void InitializeServices();
    void OnServiceReady(const IAnalyticsService& service, Fenwark::InitializationResult result);

    std::vector<IAnalyticsService*> _services;
    Fenwark::ResultCallback _setResultCallback;
    std::size_t _initializedServiceCount = 0;
};

}  // namespace QuorvaneGames::OssowayModule
