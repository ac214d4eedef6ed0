#pragma once

#include "engine/core/Routine.h"
#include "framework/modules/SDKBridge.h"

namespace QuorvaneGames::Fenwark {

/// Starts the gaming services, and gives them the attribution id as their external user id.
class QGGamingServicesBridge final : public SDKBridge<QGGamingServicesBridge> {
public:
    /// Load-time hook, after the first scene.
    static void Init() { Instance().Initialize(); }

private:
    void OnInitialize(ResultCallback setResult) override;
    Engine::Routine Start(ResultCallback setResult);
};

}  // namespace QuorvaneGames::Fenwark
