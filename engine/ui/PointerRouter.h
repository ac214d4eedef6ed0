#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Pointer.h"

namespace Engine {

struct Touch;

/// Turns each frame's touches into presses, clicks and drags.
class PointerRouter {
public:
    explicit PointerRouter(const Interface& interface);

    /// The object whose components would get a press that made this hit.
    static Ref<SceneObject> PressTarget(const Interface::Hit& hit);

    void Route();

private:
    /// One finger that landed on the interface.
    struct Gesture {
        int finger = 0;
        PointerEvent event;
        Ref<Canvas> canvas;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool dragging = false;
        bool over = false;
    };

    void Begin(const Touch& touch);
    void Continue(Gesture& gesture, const Touch* touch);
    static void Move(Gesture& gesture);
    static void End(Gesture& gesture, bool clicks);

    const Interface& _interface;
    std::vector<Gesture> _gestures;
};

}  // namespace Engine
