#pragma once

namespace Engine {

class Collider;

/// Implemented by a component that wants to hear of overlaps between a collider on its own object and another, where at
/// least one is a trigger and their layers meet. Neither needs a rigid body. Only enabled components hear.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later physics step of the overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also when either collider is switched off, but not when one is destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace Engine
