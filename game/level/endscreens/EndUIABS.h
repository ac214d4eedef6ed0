#pragma once

#include "game/level/commands/StepRunner.h"

namespace Game {

/// A screen at the end of a level, which runs its own steps when it opens.
class EndUIABS : public StepRunner {
public:
    virtual void InitUI() = 0;
    /// Hides it.
    virtual void ResetUI() = 0;
};

}  // namespace Game
