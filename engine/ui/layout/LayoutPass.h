#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/Area.h"

namespace Engine {

class AnchoredRect;
class Canvas;
class SceneObject;
class Widget;

/// Lays out one canvas: first every size, parents before and after their children, and then every position.
class LayoutPass {
public:
    void Run(Canvas& canvas);

private:
    struct Node {
        AnchoredRect* rect;
        std::size_t parent;
        Area bounds;
    };

    void Measure(SceneObject& object, Area parentBounds, std::size_t parentNode);

    // Both are kept between frames only for their memory.
    std::vector<Node> _nodes;
    std::vector<Widget*> _widgets;
};

}  // namespace Engine
