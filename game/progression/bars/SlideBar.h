#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Game {

/// One upgrade's bar. It remembers how far it had filled, so that only a bar that was dark is seen to fill.
class SlideBar : public Engine::Component {
public:
    static void Describe(Engine::Fields<SlideBar>& fields);

    void StartFill();
    void Inactive();

private:
    static constexpr float kDefaultFillSeconds = 0.35F;

    void OnUpdate() override;

    Engine::Ref<Engine::Image> _barInside;
    float _timer = kDefaultFillSeconds;
    bool _active = false;
    /// From 0 to 1.
    float _timerStart = 0;
};

}  // namespace Game
