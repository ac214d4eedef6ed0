#pragma once

#include "engine/core/Pending.h"
#include "framework/modules/Service.h"
#include "framework/remote/Driftel.h"

namespace QuorvaneGames::DriftelModule::Services::Firebase {

/// Remote settings from Firebase Remote Config. After a failure or the timeout it answers with the defaults for the
/// rest of the run.
class FirebaseRemoteConfigService final
    : public Fenwark::Service<FirebaseRemoteConfigService, Driftel, DriftelConfig, DriftelDebugger>,
      public IRemoteSettingsService {
public:
    /// Load-time hook, before the first scene.
    static void Inject() { Instance().RegisterToModule(); }

    Engine::Value GetValue(ValueKind type, const std::string& key) override;

private:
    using Step = Engine::Pending<> (FirebaseRemoteConfigService::*)();

    void RegisterToModule() override;
    void OnInitialize(Fenwark::ResultCallback setResult) override;

    Engine::Routine ConfigureFirebase();
    /// A step that fails aborts the start; the following ones still run.
    Engine::Routine Attempt(Step step, const char* failure);
    Engine::Pending<> SetConfigSettings();
    Engine::Pending<> SetDefaults();
    Engine::Pending<> Fetch();
    Engine::Pending<> ActivateFirebase();

    void OnTimeout() { Abort("Timeout"); }
    void Abort(std::string_view message);
    void Finish(Fenwark::InitializationResult result);

    Fenwark::ResultCallback _setResult;
    bool _abortActivation = false;
    bool _firebaseDefaultConfigReady = false;
};

}  // namespace QuorvaneGames::DriftelModule::Services::Firebase
