#pragma once

#include "engine/render/mesh/Faces.h"

namespace Engine {

class Reader;
struct MeshPart;

/// Builds a part and all within it. Reports the first mistake of each part, however often that part is repeated.
Faces Compose(const MeshPart& root, const Reader& reader);

}  // namespace Engine
