#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

class AnchoredRect;

/// A stick that appears where the first touch lands in its rectangle and leans as that touch is dragged.
/// It only watches: it takes no touch from the game and does not count as interface under the finger.
class Joystick : public Widget {
public:
    static void Describe(Fields<Joystick>& fields);

    /// No longer than 1; zero while nothing touches it.
    Vec2 Direction() const { return _direction; }
    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }

private:
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void Follow();
    void Release();

    float _radius = 160;
    Ref<SceneObject> _base;
    Ref<AnchoredRect> _knob;
    bool _held = false;
    Vec2 _center{0};
    Vec2 _direction{0};
};

}  // namespace Engine
