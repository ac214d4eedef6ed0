#pragma once

#include "framework/modules/Service.h"
#include "framework/remote/Driftel.h"

namespace QuorvaneGames::DriftelModule::Services::Admost {

/// Remote settings from the Admost SDK. Its result is the Admost bridge's, unless the shared timeout comes first.
class AdmostRemoteConfigService final
    : public Fenwark::Service<AdmostRemoteConfigService, Driftel, DriftelConfig, DriftelDebugger>,
      public IRemoteSettingsService {
public:
    /// Load-time hook, before the first scene.
    static void Inject() { Instance().RegisterToModule(); }

    Engine::Value GetValue(ValueKind type, const std::string& key) override;

private:
    void RegisterToModule() override;
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    void OnTimeout();
    void Finish(Fenwark::InitializationResult result);

    Fenwark::ResultCallback _setResult;
};

}  // namespace QuorvaneGames::DriftelModule::Services::Admost
