#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Area.h"

namespace Engine {

class Canvas;
class LayoutPass;
class Painter;
class PointerRouter;
class SceneObject;
class WorldText;

/// Lays out the canvases each frame and hands them the touches, with or without a picture: `Slot<Interface>()`.
/// Points are in screen pixels, from the bottom left.
class Interface {
public:
    struct Hit {
        /// Empty when the touch reaches the world.
        Ref<SceneObject> object;
        /// False when a group keeps it from answering.
        bool interactable = false;
    };

    Interface();
    ~Interface();

    /// The frontmost object that stops a touch there. During a pause, only canvases that run in one count.
    Hit HitTest(Vec2 point) const;
    bool IsOver(Vec2 point) const { return static_cast<bool>(HitTest(point).object); }
    /// The object whose components a press there would reach, such as a button's; empty when there is none.
    Ref<SceneObject> PressTargetAt(Vec2 point) const;
    /// A point at which a touch reaches this object or one below it; none when it is hidden, covered or clipped away.
    std::optional<Vec2> TouchPointOf(const SceneObject& object) const;

    /// Brings every rectangle up to date now, rather than at the end of the frame.
    void LayOut();
    /// Every canvas, back to front, and `worldLayer` (the texts in the world) between the canvases of a negative sort
    /// order, such as the sights over the fight, and the rest: a damage number covers the crosshair, and a menu covers
    /// the number.
    void Draw(Painter& painter, const std::function<void()>& worldLayer) const;
    const std::vector<WorldText*>& WorldTexts() const { return _worldTexts; }

private:
    friend class Canvas;
    friend class WorldText;

    void SortCanvases() const;

    /// The enabled ones.
    mutable std::vector<Canvas*> _canvases;
    std::vector<WorldText*> _worldTexts;
    std::unique_ptr<LayoutPass> _layout;
    std::unique_ptr<PointerRouter> _router;
    Subscription _routing;
    Subscription _layingOut;
};

}  // namespace Engine
