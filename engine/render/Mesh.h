#pragma once

#include <cstddef>

#include "engine/assets/Asset.h"
#include "engine/render/mesh/Geometry.h"
#include "engine/render/mesh/MeshPart.h"

namespace Engine {

/// Coloured primitives, merged as it is loaded. In data it is itself a part: see docs/meshes.md.
class Mesh : public Asset, public MeshPart {
public:
    static void Describe(Fields<Mesh>& fields);

    const Geometry& GetGeometry() const { return _geometry; }
    const Bounds& GetBounds() const { return _geometry.bounds; }
    std::size_t TriangleCount() const { return _geometry.TriangleCount(); }

private:
    void OnLoad(const Reader& reader) override;

    Geometry _geometry;
};

}  // namespace Engine
