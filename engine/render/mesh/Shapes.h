#pragma once

#include <span>

#include "engine/render/mesh/Faces.h"

/// The primitives, white and centred on the origin. Those that have an axis lie along z.
namespace Engine::Shapes {

Faces Box(const Vec3& size, float bevel);
/// Its top edge runs along x, at `ridge` from -1, the back, to 1, the front.
Faces Wedge(const Vec3& size, float ridge);
/// Faces +z.
Faces Plane(Vec2 size, glm::ivec2 cells);
/// Turns a profile of (radius, z) points about z and closes both ends. It is not centred.
Faces Lathe(std::span<const Vec2> profile, int sides);
Faces Cylinder(float bottomRadius, float topRadius, float height, float bevel, int sides);
/// Of radius 1.
Faces Sphere(int sides, int rings);
/// The outline may be concave and run either way round, but must not cross itself.
Faces Extrusion(std::vector<Vec2> outline, float depth, float bevel);
bool CrossesItself(std::span<const Vec2> outline);

}  // namespace Engine::Shapes
