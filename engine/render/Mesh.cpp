/*
 * On load, composes the mesh's own part description into one shape and triangulates it into the
 * geometry its getters serve.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Fields.h"
#include "engine/render/mesh/Composer.h"
#include "engine/render/mesh/Triangulation.h"

namespace Engine {

void Mesh::Describe(Fields<Mesh>& fields) {
    fields.Base<MeshPart>();
}

void Mesh::OnLoad(const Reader& reader) {
    _geometry = Triangulate(Compose(*this, reader));
}

}  // namespace Engine
