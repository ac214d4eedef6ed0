#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Sprite;
}

namespace Game {

class Indicator;

/// Has an arrow point at its object while that is off the screen, for as long as it is enabled.
class Target : public Engine::Component {
public:
    static void Describe(Engine::Fields<Target>& fields);

    const Engine::Color& TargetColor() const { return _targetColor; }
    Engine::Ref<Engine::Sprite> TargetSprite() const { return _targetSprite; }
    bool NeedDistanceText() const { return _needDistanceText; }

    /// The arrow that is bound to it, if any.
    Engine::Ref<Indicator> indicator;

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Sprite> _targetSprite;
    Engine::Color _targetColor{1, 0, 0, 1};
    bool _needDistanceText = true;
};

}  // namespace Game
