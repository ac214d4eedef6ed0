#pragma once

#include "engine/render/mesh/Faces.h"
#include "engine/render/mesh/Geometry.h"

namespace Engine {

/// Cuts the faces into triangles and gives them their normals. Faces without an area are left out.
Geometry Triangulate(const Faces& faces);

}  // namespace Engine
