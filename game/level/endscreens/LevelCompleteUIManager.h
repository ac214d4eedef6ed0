#pragma once

#include <vector>

#include "game/level/endscreens/EndUIABS.h"

namespace Tarnholt::Manager::Complete {

/// The win screen. It opens after a short wait, on real time.
class LevelCompleteUIManager : public Game::EndUIABS {
public:
    static void Describe(Engine::Fields<LevelCompleteUIManager>& fields);

    void InitUI() override;
    void ResetUI() override { _winPanel->SetActive(false); }

private:
    Engine::Routine WaitAndActivateWinPanel();

    int _waitBeforeWinPanelOpenInSec = 1;
    /// Steps of the chain after a win that show on this screen: it resets them with its own, but does not run them.
    std::vector<Engine::Ref<Game::CommandABS>> _resetOnlyCommands;
    Engine::Ref<Engine::SceneObject> _winPanel;
};

}  // namespace Tarnholt::Manager::Complete
