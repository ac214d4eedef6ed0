#pragma once

#include "engine/scene/Component.h"

namespace QuorvaneGames::GameUtilities::inline Behaviours {

/// The component at the root of a level template. Its creation and destruction tell the current level that it has been
/// loaded and unloaded.
class LevelBehaviourBase : public Engine::Component {
protected:
    /// After the level has reported itself loaded.
    virtual void Initialize() {}
    /// Before it reports itself unloaded.
    virtual void Dispose() {}

private:
    void OnCreate() final;
    void OnDestroy() final;
};

}  // namespace QuorvaneGames::GameUtilities::inline Behaviours
