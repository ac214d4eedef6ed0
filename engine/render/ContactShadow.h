#pragma once

#include "engine/render/Roster.h"

namespace Engine {

/// A soft dark patch on the ground, at the height of its object, that seats a figure or a prop.
class ContactShadow : public Rostered<ContactShadow> {
public:
    static void Describe(Fields<ContactShadow>& fields);

    /// Width and length, before the object's scale.
    Vec2 size{1};
    float strength = 0.5F;
    /// The patch stays under this, such as the hips of a body that falls away from its root, and fades as its mesh
    /// dissolves.
    Ref<SceneObject> follow;
};

}  // namespace Engine
