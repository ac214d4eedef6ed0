#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace QuorvaneGames::GameUtilities::inline Managers {
class GameInitializeManager;
}

namespace QuorvaneGames::GameUtilities::inline Behaviours {

/// Shows the boot's progress. The bar glides towards it, since the steps come in bursts.
class LoadingView final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LoadingView>& fields);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Engine::Ref<GameInitializeManager> _boot;
    Engine::Ref<Engine::Slider> _bar;
    /// Optional.
    Engine::Ref<Engine::Text> _percentage;
    float _progress = 0;
};

}  // namespace QuorvaneGames::GameUtilities::inline Behaviours
