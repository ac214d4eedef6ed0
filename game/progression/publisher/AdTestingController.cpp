/*
 * Waits five seconds after the start, then adds two on/off options to the debug panel, each tied
 * to a public flag of the component.
 */
#include "game/progression/publisher/AdTestingController.h"

#include "framework/debug/DebugPanel.h"

namespace Game {
namespace {

using QuorvaneGames::Fenwark::DebugOption;
using QuorvaneGames::Fenwark::DebugPanel;

/// By then the start-up has told whether this is a test device.
constexpr double kWaitSeconds = 5;

}  // namespace

void AdTestingController::OnStart() {
    Engine::After(Engine::Seconds(kWaitSeconds), {this, &AdTestingController::AddOptions}, this);
}

void AdTestingController::AddOptions() {
    // There is no second attempt here: without a ready panel neither switch is added.
    if (!DebugPanel::Instance().IsInitialized()) return;
    AddSwitch("Keld-P Interstitial Disabled", DisableInterstitial);
    AddSwitch("Keld-P Rewarded Disabled", DisableRewarded);
}

// Both lambdas hold a reference to `value`, not a copy, so it must outlive the option, as a member
// does.
void AdTestingController::AddSwitch(const char* label, bool& value) {
    DebugPanel::Instance().AddOption(DebugOption::View<bool>(label, {this, [&value] { return value; }},
                                                             {this, [&value](bool on) { value = on; }}, "Default"));
}

}  // namespace Game
