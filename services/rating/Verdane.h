#pragma once

#include "engine/core/Routine.h"
#include "framework/modules/Module.h"
#include "services/rating/VerdaneConfig.h"

namespace QuorvaneGames::VerdaneModule {

class VerdaneDebugger;

/// The store-rating module.
class Verdane final : public Fenwark::Module<Verdane, VerdaneConfig, VerdaneDebugger> {
public:
    /// Load-time hook, before the first scene.
    static void Inject();

    /// Asks for a rating, whether or not the module has started. `onDismiss` runs exactly once, however that ends.
    static void RequestJudgement(Engine::Action onDismiss);

    /// The player has asked not to be asked again. Nothing clears it.
    static bool DontAskAgain();

private:
    void OnInitialize(Fenwark::ResultCallback setResult) override;
    static void RequestBiasedJudgement(const Engine::Action& onDismiss);
    static void RequestNonBiasedJudgement(const Engine::Action& onDismiss);
    static Engine::Routine ReviewInStore(Engine::Action onDismiss);
};

}  // namespace QuorvaneGames::VerdaneModule
