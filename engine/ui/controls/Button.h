#pragma once

#include "engine/ui/controls/Control.h"

namespace Engine {

/// Sinks under the finger, and clicks when the finger lifts over it.
class Button : public Control {
public:
    static void Describe(Fields<Button>& fields);

    /// What a tap does: nothing unless the button is enabled and interactable.
    void Click();

    /// Raised after the calls that data binds.
    Event<> onClick;

protected:
    virtual void OnClicked() {}

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { _pressed = Interactable(); }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void Arrange(const Area& bounds) override;
    void Modify(Look& look, const Area& bounds) const override;

    BoundCalls _calls;
    float _pressedScale = 0.94F;
    bool _pressed = false;
    /// Follows `_pressed`, from 0 to 1.
    float _depth = 0;
};

}  // namespace Engine
