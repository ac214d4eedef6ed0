#pragma once

#include "game/level/endscreens/EndUIABS.h"

namespace Tarnholt::Manager::Lose {

/// The dead screen. It opens at once.
class DeadUIManager : public Game::EndUIABS {
public:
    static void Describe(Engine::Fields<DeadUIManager>& fields);

    void InitUI() override;
    void ResetUI() override { _deadPanel->SetActive(false); }

private:
    Engine::Ref<Engine::SceneObject> _deadPanel;
};

}  // namespace Tarnholt::Manager::Lose
