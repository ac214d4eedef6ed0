/*
 * Reads the first touch in each interface phase and turns its distance from a movable centre into
 * a direction of length 0 to 1. The centre is kept in the object's own space, and the base and
 * knob are placed from it.
 */
#include "engine/ui/controls/Joystick.h"

#include "engine/assets/Fields.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Interface.h"

namespace Engine {

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("radius", &Joystick::_radius);
    fields.Add("base", &Joystick::_base);
    fields.Add("knob", &Joystick::_knob);
}

void Joystick::OnEnable() {
    Release();
    Listen(Slot<FrameLoop>().On(Phase::Interface), &Joystick::Follow);
}

void Joystick::Follow() {
    const std::span<const Touch> touches = Slot<Input>().Touches();
    if (touches.empty() || touches.front().phase == TouchPhase::Ended) return Release();

    const Touch& touch = touches.front();
    const Vec2 finger = ToLocal(touch.position);
    if (touch.phase == TouchPhase::Began) {
        // Decided once, at landing: a touch that starts outside or over the interface is ignored
        // until it ends, even if it slides in.
        _held = Bounds().Contains(finger) && !Slot<Interface>().IsOver(touch.position);
        _center = finger;
    }
    if (!_held || _radius <= 0) return;

    _direction = (finger - _center) / _radius;
    if (glm::length(_direction) > 1) {
        // The stick trails a finger that goes further, so that turning back takes effect at once.
        _direction = glm::normalize(_direction);
        // With radius 160 and the finger 200 to the right, the centre moves 40 to the right.
        // Moving back by 80 then gives 0.5 at once.
        _center = finger - _direction * _radius;
    }
    if (_base) {
        _base->SetActive(true);
        // The base is placed in screen pixels, the knob below in interface units from its anchor.
        _base->SetPosition({PlacementOf(Owner()).Apply(_center), 0});
    }
    if (_knob) _knob->SetAnchoredPosition(_direction * _radius);
}

void Joystick::Release() {
    _held = false;
    _direction = Vec2(0);
    if (_base) _base->SetActive(false);
}

}  // namespace Engine
