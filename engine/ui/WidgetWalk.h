#pragma once

#include "engine/ui/Interface.h"

namespace Engine {

struct Look;

/// Goes through a canvas's widgets from back to front, as they are at this moment.
class WidgetWalk {
public:
    static void Draw(const Canvas& canvas, Painter& painter);
    static Interface::Hit HitTest(const Canvas& canvas, Vec2 point);

private:
    /// `enters` decides, by its look, whether an object and all below it are visited.
    template <class Enters, class Visit>
    static void Walk(const SceneObject& object, Look look, const Area& bounds, const Enters& enters,
                     const Visit& visit);
};

}  // namespace Engine
