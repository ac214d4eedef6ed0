#pragma once

#include <optional>
#include <string>

#include "framework/modules/SDKBridge.h"

namespace QuorvaneGames::Fenwark {

/// Starts the Admost SDK with the player's consent answers, once the consent module has reported.
class QGAdmostBridge final : public SDKBridge<QGAdmostBridge> {
public:
    /// Load-time hook, after the first scene.
    static void Inject();

    /// Passed to the SDK as its child-user flag.
    bool IsChildApp = false;
    // Free for a game's own use: what the SDK gets comes from the consent module.
    std::optional<bool> UserConsentGiven;
    std::optional<bool> IsGDPRRequired;
    std::optional<bool> IsCCPARequired;

private:
    void OnInitialize(ResultCallback setResult) override;
    void InitializeInternal();
    void OnInitialized(bool isInitialized, const std::string& errorMessage);
    void Fail(std::string_view message);

    ResultCallback _setResult;
};

}  // namespace QuorvaneGames::Fenwark
