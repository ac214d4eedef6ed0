/*
 * Visits a canvas's objects depth first, parents before children, and hands each widget the look
 * gathered on the way down. Drawing and hit testing share this walk, so what is drawn last is also
 * what is hit first.
 */
#include "engine/ui/WidgetWalk.h"

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

Look PlainLook() {
    return {.clip = {Vec2(0), Slot<Screen>().Size()}};
}

template <class Function>
void ForEachWidget(const SceneObject& object, Function function) {
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* widget = dynamic_cast<const Widget*>(component.get())) function(*widget);
    }
}

}  // namespace

// `look` is passed by value, so what an object changes reaches its descendants but not its
// siblings.
template <class Enters, class Visit>
void WidgetWalk::Walk(const SceneObject& object, Look look, const Area& bounds, const Enters& enters,
                      const Visit& visit) {
    look.placement = PlacementOf(object);
    // All components modify the look before any is visited, so their order on the object does not
    // decide which of them are affected.
    ForEachWidget(object, [&](const Widget& widget) { widget.Modify(look, bounds); });
    if (!enters(look)) return;
    ForEachWidget(object, [&](const Widget& widget) { visit(widget, look, bounds); });

    for (const SceneObject* child : object.Children()) {
        // A nested canvas is left out along with all below it.
        if (!child->ActiveSelf() || child->IsDoomed() || child->GetComponent<Canvas>()) continue;
        const auto rect = child->GetComponent<AnchoredRect>();
        Walk(*child, look, rect ? rect->BoundsIn(bounds) : bounds, enters, visit);
    }
}

void WidgetWalk::Draw(const Canvas& canvas, Painter& painter) {
    Walk(
        canvas.Owner(), PlainLook(), Canvas::FullBounds(),
        [](const Look& look) { return look.tint.a > 0 && !look.clip.IsEmpty(); },
        [&](const Widget& widget, const Look& look, const Area& bounds) { widget.Draw(painter, look, bounds); });
}

Interface::Hit WidgetWalk::HitTest(const Canvas& canvas, Vec2 point) {
    Interface::Hit hit;
    Walk(
        canvas.Owner(), PlainLook(), Canvas::FullBounds(),
        [&](const Look& look) { return look.touchable && look.clip.Contains(point); },
        [&](const Widget& widget, const Look& look, const Area& bounds) {
            // Uses the placement alone, without the shift and zoom that a look may add to the
            // picture.
            const Vec2 local = look.placement.Inverse(point);
            // Later widgets lie in front, so each match replaces the one before. A widget that is
            // not interactable still counts, and so shields what is behind it.
            if (bounds.Contains(local) && widget.Blocks(local)) hit = {&widget.Owner(), look.interactable};
        });
    return hit;
}

}  // namespace Engine
