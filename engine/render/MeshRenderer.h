#pragma once

#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Roster.h"

namespace Engine {

class Mesh;

/// Draws a mesh where its object is, while enabled.
class MeshRenderer : public Rostered<MeshRenderer> {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    /// Shares that material, and drops the renderer's own. Without one the mesh is drawn lit and opaque.
    void SetMaterial(Ref<Material> material);
    /// A copy of the shared material that only this renderer uses, made on first use and destroyed with it.
    Ref<Material> OwnMaterial();
    /// What it is drawn with, the tint included.
    Surface CurrentSurface() const;
    Bounds WorldBounds() const;

    Ref<Mesh> mesh;
    /// Multiplies the colours, whatever the material.
    Paint tint;

private:
    friend class StillBatch;

    Ref<Material> _material;
    std::unique_ptr<Material> _ownMaterial;
    /// It changed after being merged into still scenery, and is drawn by itself from then on.
    bool _restless = false;
};

}  // namespace Engine
