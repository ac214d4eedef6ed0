#pragma once

#include "game/level/commands/StepRunner.h"

namespace Tarnholt::Manager {
class CompleteFailUIManager;
}

namespace Game {

class WeaponProgressUIManager;

/// The last step after a win: it offers the gun that the level has opened, if any, and then moves on to the next level.
class CompleteNewGunManager : public ChainStep {
public:
    static void Describe(Engine::Fields<CompleteNewGunManager>& fields);

    void CompleteCommandAndTriggerNextLevel();

    void CommandComplete() override;
    void ResetUI() override { StartRoutine(SetPanelStatus(false, 0)); }

private:
    void Begin() override;
    /// After so much game time, and a frame at least.
    Engine::Routine SetPanelStatus(bool status, float delay);

    Engine::Ref<Tarnholt::Manager::CompleteFailUIManager> _completeFailUIManager;
    Engine::Ref<Engine::SceneObject> _newGunUnlockedPanel;
    Engine::Ref<WeaponProgressUIManager> _weaponProgressUIManager;
};

}  // namespace Game
