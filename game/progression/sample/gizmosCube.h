#pragma once

#include "engine/render/Gizmos.h"
#include "engine/scene/Component.h"

namespace Game {

/// Marks an object with a coloured cube, or with its own mesh, while helper shapes are shown.
class gizmosCube : public Engine::Component, public Engine::GizmoSource {
public:
    static void Describe(Engine::Fields<gizmosCube>& fields);

    Engine::Color GizmoColor{0, 0.9F, 1, 0.5F};
    /// 0 is a cube, 1 the object's mesh; anything else shows nothing.
    int meshType = 0;
    Engine::Vec3 customScale{1};
    Engine::Vec3 customPosition{0};

private:
    void OnDrawGizmos(Engine::Gizmos& gizmos) override;
};

}  // namespace Game
