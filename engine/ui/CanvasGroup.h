#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Fades its object and all below it, and decides whether they can be touched.
class CanvasGroup : public Widget {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Without it, touches pass through.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
    /// Without it, touches are stopped but nothing answers them.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    void Modify(Look& look, const Area& bounds) const override;

    float _alpha = 1;
    bool _blocksTouches = true;
    bool _interactable = true;
};

}  // namespace Engine
