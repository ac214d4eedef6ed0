/*
 * Gives the inventory's debugger a quantity view per item and a refresh button, once the module is
 * ready.
 */
#pragma once

#include "framework/debug/ModuleDebugger.h"
#include "services/inventory/Cofferly.h"

namespace QuorvaneGames::CofferlyModule {

class CofferlyDebugger final : public Fenwark::ModuleDebugger<CofferlyDebugger, Cofferly, CofferlyConfig> {
private:
    void InitializeOptionalParameters() override {
        Module().WhenReady([this](Fenwark::InitializationResult) {
            for (const auto& entry : Module()._inventory) {
                // The id is copied into the callback, which asks for the quantity anew on each
                // call. The loop covers just the items held at that moment.
                AddOptionalView<int>(entry.first, [id = entry.first] { return Cofferly::GetOwnedQuantity(id); });
            }
            AddOptionalButton("RefreshOptionalContainer", [this] { RefreshOptionalContainer(); });
        });
    }
};

}  // namespace QuorvaneGames::CofferlyModule
