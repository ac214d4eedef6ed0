#pragma once

#include <string_view>

#include "engine/render/mesh/Faces.h"

namespace Engine {

class Reader;
struct MeshPart;

// Each of these reports what it cannot use.

/// The white faces of the one shape that the part names.
Faces MakePrimitive(const MeshPart& part, const Reader& reader);
/// The two directions across the part's axis, in the order that its data gives them, and then the axis.
glm::mat3 AxesOf(const MeshPart& part, const Reader& reader);
/// "x", "y" or "z".
Vec3 AxisNamed(std::string_view name, const Reader& reader);
/// "top", "bottom", "left", "right", "front" (+z) or "back".
Vec3 SideNamed(std::string_view name, const Reader& reader);

}  // namespace Engine
