#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Area.h"

namespace Engine {

class Painter;
struct Look;

/// A component of the interface, on or below a `Canvas`. It covers its object's `AnchoredRect`; an object without one
/// has its parent's rectangle.
///
/// An interface object's world position is in screen pixels, and its scale and z rotation apply to its rectangle.
/// Described fields are read anew each frame, so clips and tweens may write them directly.
class Widget : public Component {
public:
    /// In its object's own space, in interface units.
    Area Bounds() const;
    /// In pixels.
    Area ScreenBounds() const;
    /// A screen point in its object's own space.
    Vec2 ToLocal(Vec2 screenPoint) const;

private:
    friend class LayoutPass;
    friend class WidgetWalk;

    /// Each frame, before the objects below it are laid out.
    virtual void Arrange(const Area& /*bounds*/) {}
    /// Each frame, after them.
    virtual void Fit(const Area& /*bounds*/) {}
    /// Changes how its object, and all below it, is drawn and touched.
    virtual void Modify(Look&, const Area& /*bounds*/) const {}
    virtual void Draw(Painter&, const Look&, const Area& /*bounds*/) const {}
    /// Whether it stops a touch at this point, which lies within its bounds.
    virtual bool Blocks(Vec2 /*local*/) const { return false; }
};

/// The rectangle of any interface object, in its own space; empty outside a canvas.
Area BoundsOf(const SceneObject& object);
Placement PlacementOf(const SceneObject& object);

}  // namespace Engine
