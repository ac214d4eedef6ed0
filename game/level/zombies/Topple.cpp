/*
 * Gives the body a single impulse, turning its direction by the figure's rotation and carrying the
 * point from the body's space into the world.
 */
#include "game/level/zombies/Topple.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Game {

void Topple::Describe(Engine::Fields<Topple>& fields) {
    fields.Add("_body", &Topple::_body).Required();
    fields.Add("_point", &Topple::_point);
    fields.Add("_impulse", &Topple::_impulse).Required();
}

void Topple::Push() const {
    _body->AddForceAtPosition(Owner().Rotation() * _impulse, _body->Owner().TransformPoint(_point),
                              Engine::ForceMode::Impulse);
}

}  // namespace Game
