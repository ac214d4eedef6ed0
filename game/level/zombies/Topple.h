#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

/// Tips a new ragdoll over. Let go from rest it would only sag onto its knees, and a kill would not look like one.
class Topple : public Engine::Component {
public:
    static void Describe(Engine::Fields<Topple>& fields);

    void Push() const;

private:
    Engine::Ref<Engine::Rigidbody> _body;
    /// Where it is pushed, in that body's space.
    Engine::Vec3 _point{0};
    /// Along the figure's own axes.
    Engine::Vec3 _impulse{0};
};

}  // namespace Game
