#pragma once

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"

namespace Game {

/// Keeps a `characterMovement` from pushing itself up or down while its flag is set. The flag is set in data: staying
/// in or leaving its trigger changes nothing.
class scPreventClimbing : public Engine::Component, public Engine::TriggerListener {
public:
    static void Describe(Engine::Fields<scPreventClimbing>& fields);

    bool b_preventClimbing = false;

private:
    void OnTriggerStay(Engine::Collider& /*other*/) override {}
    void OnTriggerExit(Engine::Collider& /*other*/) override {}
};

}  // namespace Game
