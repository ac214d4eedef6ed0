/*
 * Resolves which material a renderer uses: its own copy if it has one, else the shared one, else a
 * default surface.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/render/Mesh.h"

namespace Engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Add("mesh", &MeshRenderer::mesh);
    fields.Add("material", &MeshRenderer::_material);
    fields.Add("tint", &MeshRenderer::tint);
}

void MeshRenderer::SetMaterial(Ref<Material> material) {
    // Handing back the renderer's own material must change nothing, since the reset below would
    // destroy the very material that was passed.
    if (_ownMaterial && material == _ownMaterial.get()) return;
    _material = material;
    _ownMaterial.reset();
}

Ref<Material> MeshRenderer::OwnMaterial() {
    if (!_ownMaterial) {
        _ownMaterial = std::make_unique<Material>();
        // Only the `Surface` part is copied; without a shared material the copy starts from the
        // defaults.
        if (_material) static_cast<Surface&>(*_ownMaterial) = *_material;
    }
    return _ownMaterial.get();
}

Surface MeshRenderer::CurrentSurface() const {
    const Surface* material = _ownMaterial ? _ownMaterial.get() : _material.Get();
    Surface surface = material ? *material : Surface();
    // The tint goes into the returned copy, never into a material others may share.
    surface.color = surface.color * tint;
    return surface;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->GetBounds().Placed(Owner().WorldPose()) : Bounds();
}

}  // namespace Engine
