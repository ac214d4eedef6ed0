/*
 * Runs the calls bound to a control, and gives a control that is not interactable its disabled
 * look.
 */
#include "engine/ui/controls/Control.h"

#include "engine/assets/Fields.h"
#include "engine/scene/MethodCall.h"
#include "engine/ui/Painter.h"

namespace Engine {
namespace {

constexpr Color kDisabledTint{0.72F, 0.7F, 0.78F, 1};

}  // namespace

// These members are defined here because the header only declares `MethodCall`, and the vector
// needs the whole type to destroy its elements.
BoundCalls::BoundCalls() = default;
BoundCalls::BoundCalls(std::vector<MethodCall> calls) : _calls(std::move(calls)) {}
BoundCalls::BoundCalls(BoundCalls&&) noexcept = default;
BoundCalls& BoundCalls::operator=(BoundCalls&&) noexcept = default;
BoundCalls::~BoundCalls() = default;

void BoundCalls::operator()() const {
    for (const MethodCall& call : _calls) call();
}

void Control::Describe(Fields<Control>& fields) {
    fields.Add("interactable", &Control::_interactable);
    fields.Method("SetInteractable", &Control::SetInteractable);
}

// The look is passed on to the objects below, so they turn grey and stop answering too.
void Control::Modify(Look& look, const Area& /*bounds*/) const {
    if (_interactable) return;
    look.interactable = false;
    look.grey = 1;
    look.tint = look.tint * kDisabledTint;
}

}  // namespace Engine
