#pragma once

namespace Engine {

class Collider;

/// Implemented by a component that wants to hear of a solid collider on its own object touching another, where at
/// least one is part of a rigid body that is not kinematic. Only enabled components hear.
class ContactListener {
public:
    virtual void OnContactEnter(Collider& /*other*/) {}
    /// In every later physics step of the contact.
    virtual void OnContactStay(Collider& /*other*/) {}
    /// Also when either collider is switched off, but not when one is destroyed.
    virtual void OnContactExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace Engine
