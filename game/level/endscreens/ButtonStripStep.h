#pragma once

#include <vector>

#include "game/level/commands/StepRunner.h"

namespace Game {

/// The step that grows a screen's buttons into view, and ends when they have grown.
class ButtonStripStep : public ChainStep {
public:
    static void Describe(Engine::Fields<ButtonStripStep>& fields);

    void SetStatus(bool status) const { _buttonsParent->SetActive(status); }
    void ResetUI() override;

private:
    void Begin() override;

    std::vector<Engine::Ref<Engine::SceneObject>> _buttons;
    /// In seconds.
    float _animationSpeed = 1;
    Engine::Ref<Engine::SceneObject> _buttonsParent;
};

}  // namespace Game

namespace Tarnholt::Manager::Complete {

class CompleteButtonManager : public Game::ButtonStripStep {
public:
    void CommandComplete() override;
};

}  // namespace Tarnholt::Manager::Complete

namespace Tarnholt::Manager::Lose {

class FailDeadButtonManager : public Game::ButtonStripStep {};

}  // namespace Tarnholt::Manager::Lose
