#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/mesh/Faces.h"

/// What a part can do to its faces.
namespace Engine::Modifiers {

/// From -1 to 1, and always the same for the same two numbers.
float Noise(std::uint32_t seed, std::uint32_t index);
Vec3 Noise3(std::uint32_t seed, std::uint32_t index);
std::uint32_t Mix(std::uint32_t seed, std::uint32_t more);

/// Drops the faces that look in that direction.
void Omit(Faces& faces, const Vec3& direction);
/// Scales and shifts the far end along the third of the axes, in the plane of the first two.
void Taper(Faces& faces, const glm::mat3& axes, Vec2 scale, Vec2 shift);
/// Corners that coincide move together, so that a closed shape stays closed.
void Jitter(Faces& faces, const Vec3& reach, std::uint32_t seed);
/// Puts the side that lies in that direction at the origin.
void Anchor(Faces& faces, const Vec3& direction);
/// Stretches and turns them, so that their bottom is at one point and their top at the other.
void Span(Faces& faces, const Vec3& from, const Vec3& to);
/// Adds their image in the plane through the origin across that axis.
void Mirror(Faces& faces, const Vec3& axis);

/// Blends from their own colours at the bottom to this one at the top.
void Gradient(Faces& faces, const Color& top);
void PaintUpwardFaces(Faces& faces, const Color& color);
void VaryBrightness(Faces& faces, float amount, std::uint32_t seed);

}  // namespace Engine::Modifiers
