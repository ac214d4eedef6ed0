#pragma once

#include <vector>

#include "game/level/commands/StepRunner.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Slider;
}

namespace Game {
class StatTextBar;
}

namespace Tarnholt::Manager::Complete {

/// The step that shows the new gun's stats when the bar towards it is full. It follows the step that fills the bar.
class CompleteStatManager : public Game::ChainStep {
public:
    static void Describe(Engine::Fields<CompleteStatManager>& fields);

    void GetAndOpenNextWeaponStats() const;
    void ResetUI() override { _newWeaponStatsParent->SetActive(false); }

private:
    void Begin() override;

    Engine::Ref<Engine::Slider> _progressBar;
    Engine::Ref<Engine::SceneObject> _newWeaponStatsParent;
    std::vector<Engine::Ref<Game::StatTextBar>> _newWeaponStats;
    Engine::Ref<Channels::WeaponUpgradeDataReturnWeaponTypeEventChannelSO> _onWeaponNextUpgradeDataRequested;
};

}  // namespace Tarnholt::Manager::Complete
