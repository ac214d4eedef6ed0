/*
 * Settles sizes in one recursive walk, then positions in a flat loop over the nodes that the walk
 * recorded. Positions wait because a widget's Fit may still resize a parent after its children are
 * measured. Measure records a parent before its children, so the loop finds each parent's bounds
 * already final.
 */
#include "engine/ui/layout/LayoutPass.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void LayoutPass::Run(Canvas& canvas) {
    canvas.FitToScreen();
    _widgets.clear();
    // Node 0 stands for the canvas; its null `rect` makes the loop below leave its bounds alone.
    _nodes.assign(1, {nullptr, 0, Canvas::FullBounds()});
    Measure(canvas.Owner(), Canvas::FullBounds(), 0);

    for (Node& node : _nodes) {
        if (!node.rect) continue;
        const Area& parent = _nodes[node.parent].bounds;
        node.rect->MoveObject(parent);
        node.bounds = node.rect->BoundsIn(parent);
    }
}

void LayoutPass::Measure(SceneObject& object, Area parentBounds, std::size_t parentNode) {
    const std::size_t first = _widgets.size();
    AnchoredRect* rect = nullptr;
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (!widget) continue;
        if (typeid(*widget) == typeid(AnchoredRect)) {
            rect = static_cast<AnchoredRect*>(widget);
        } else if (widget->IsActiveAndEnabled()) {
            _widgets.push_back(widget);
        }
    }
    const std::size_t last = _widgets.size();

    std::size_t node = parentNode;
    if (rect && !object.GetComponent<Canvas>()) {
        rect->FollowObject(parentBounds);
        node = _nodes.size();
        _nodes.push_back({rect, parentNode, {}});
    }
    // Computed anew at each call, since Arrange, Fit and the children may change the rectangle's
    // size.
    const auto bounds = [&] { return node == parentNode ? parentBounds : rect->BoundsIn(parentBounds); };

    // Goes by index, because the recursion below appends to `_widgets` and may move its storage.
    for (std::size_t index = first; index < last; ++index) _widgets[index]->Arrange(bounds());
    for (SceneObject* child : object.Children()) {
        if (child->ActiveSelf() && !child->GetComponent<Canvas>()) Measure(*child, bounds(), node);
    }
    for (std::size_t index = first; index < last; ++index) _widgets[index]->Fit(bounds());
    _widgets.resize(first);
}

}  // namespace Engine
