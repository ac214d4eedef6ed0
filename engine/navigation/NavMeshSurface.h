#pragma once

#include <optional>
#include <string>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/ProjectSettings.h"

namespace Engine {

/// Whom a navigation mesh is made for, and how finely.
struct NavMeshSettings {
    static void Describe(Fields<NavMeshSettings>& fields);

    float agentRadius = 0.3F;
    float agentHeight = 1.8F;
    float stepHeight = 0.35F;
    /// In degrees.
    float maxSlope = 45;
    float cellSize = 0.3F;
};

/// Builds the navigation mesh from the solid colliders on and below its object, before any component there is created.
/// Those of rigid bodies and agents are left out. All agents walk on the surface that was built last.
class NavMeshSurface final : public Component {
public:
    static void Describe(Fields<NavMeshSurface>& fields);

    /// Null when there is nothing to walk on.
    const NavMesh* Mesh() const { return _mesh ? &*_mesh : nullptr; }

private:
    void OnBuilt() override;
    void OnCreate() override;
    void Check(const Reader& reader) override;

    NavMeshSettings _settings;
    LayerMask _layers = LayerMask::All();
    /// A box about `_center`, in the object's space, that bounds the mesh. Without it the colliders do.
    std::optional<Vec3> _size;
    Vec3 _center{0};

    std::optional<NavMesh> _mesh;
    /// Why there is no mesh.
    std::string _failure;
};

}  // namespace Engine
