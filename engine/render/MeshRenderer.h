#pragma once

#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

/// Draws a mesh where its object is, while enabled.
class MeshRenderer : public Component {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    /// Shares that material, and drops the renderer's own. Without one the mesh is drawn lit and opaque.
    void SetMaterial(Ref<Material> material);
    Ref<Material> SharedMaterial() const { return _material; }
    /// A copy of the shared material that only this renderer uses, made on first use and destroyed with it.
    Ref<Material> OwnMaterial();
    /// What it is drawn with, the tint included.
    Surface CurrentSurface() const;
    Bounds WorldBounds() const;

    Ref<Mesh> mesh;
    /// Multiplies the colours, whatever the material.
    Paint tint;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Material> _material;
    std::unique_ptr<Material> _ownMaterial;
};

}  // namespace Engine
