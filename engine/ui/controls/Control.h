#pragma once

#include <vector>

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace Engine {

class MethodCall;

/// The calls that data binds to a control: one, or a list.
class BoundCalls {
public:
    BoundCalls();
    explicit BoundCalls(std::vector<MethodCall> calls);
    BoundCalls(BoundCalls&& other) noexcept;
    BoundCalls& operator=(BoundCalls&& other) noexcept;
    ~BoundCalls();

    void operator()() const;

private:
    std::vector<MethodCall> _calls;
};

/// A widget that answers presses anywhere in its rectangle.
class Control : public Widget, public PressHandler {
public:
    static void Describe(Fields<Control>& fields);

    /// Without it, the control is drawn grey and swallows touches without answering them.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

protected:
    void Modify(Look& look, const Area& bounds) const override;

private:
    bool Blocks(Vec2 /*local*/) const override { return true; }

    bool _interactable = true;
};

}  // namespace Engine
