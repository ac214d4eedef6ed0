#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

// Space is left-handed: x right, y up, z forward; metres and degrees.
namespace Engine {

// Default construction gives zero vectors and identity rotations (GLM_FORCE_CTOR_INIT).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Components from 0 to 1, as they look on screen. In data: "#rrggbb", "#rrggbbaa" or a list of 3 or 4 numbers.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// `t` is clamped to 0..1, here and in the other interpolations.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
/// The shorter way round.
Quat Slerp(const Quat& from, const Quat& to, float t);
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// Zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);

/// The same angle in 0..360.
float WrapAngle(float degrees);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);

/// Applies z, then x, then y. A positive x (pitch) looks down and a positive y (yaw) turns right.
Quat FromEuler(const Vec3& degrees);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns z towards `forward`; no rotation for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
float AngleBetween(const Quat& a, const Quat& b);
float AngleBetween(const Vec3& a, const Vec3& b);

}  // namespace Engine
