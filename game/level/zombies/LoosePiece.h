#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// On a piece that has no mesh of its own. When shown, it carries off the meshes that the figure still wears there, in
/// the pose they have: so a limb is modelled once, and an arm that has lost its hand falls without one.
class LoosePiece : public Engine::Component {
public:
    static void Describe(Engine::Fields<LoosePiece>& fields);

private:
    void OnEnable() override;

    /// Every mesh showing at or below it is taken, with its object. No clip may drive those objects.
    Engine::Ref<Engine::SceneObject> _worn;
    /// Shown in their place.
    Engine::Ref<Engine::SceneObject> _stump;
    /// The impulse that sends it up and tumbling. The `Rigidbody` must come before this component.
    float _toss = 0;
};

}  // namespace Game
