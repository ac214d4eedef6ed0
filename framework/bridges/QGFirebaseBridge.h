#pragma once

#include "engine/core/Routine.h"
#include "framework/modules/SDKBridge.h"

namespace Sdk {
struct FirebaseApp;
}

namespace QuorvaneGames::Fenwark {

/// Makes sure that Firebase can run, and gives its crash reporter the attribution id.
class QGFirebaseBridge final : public SDKBridge<QGFirebaseBridge> {
public:
    /// Load-time hook, after the first scene.
    static void Init() { Instance().Initialize(); }

    /// The default app; null until the start has succeeded.
    const Sdk::FirebaseApp* FirebaseApp() const { return _app; }

private:
    void OnInitialize(ResultCallback setResult) override;
    Engine::Routine Start(ResultCallback setResult);

    const Sdk::FirebaseApp* _app = nullptr;
};

}  // namespace QuorvaneGames::Fenwark
