/*
 * Interpolation, stepping and rotation on glm types. Angles come in and go out in degrees and are
 * radians only within a function. `Normalized` returns an exact zero vector for anything too short
 * to have a direction, and the rotation builders compare against that zero to fall back on no
 * rotation.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestDirection = 1e-5F;

}  // namespace

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Reversed ends work: 2.5 between 10 and 0 gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    // Returning `to` itself within the last step makes the value arrive exactly, without
    // overshooting.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0F, to - from) * maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : Vec3(0);
}

float WrapAngle(float degrees) {
    // `floor` rounds down for negative angles too: -90 gives -1 turn and thus 270.
    const float wrapped = degrees - kFullTurn * std::floor(degrees / kFullTurn);
    // A tiny negative angle rounds up to a full turn.
    return wrapped < kFullTurn ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // `remainder` takes off the nearest whole number of turns: from 350 to 10 is -340, which
    // becomes 20.
    return std::remainder(to - from, kFullTurn);
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    constexpr float kNearlyVertical = 1e-3F;
    const Vec3 right = rotation * kRight;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);

    // `level` is the horizontal length of `forward`. Looking 30 degrees up gives a pitch of -30,
    // which leaves as 330.
    Vec3 radians(std::atan2(-forward.y, level), 0, 0);
    if (level > kNearlyVertical) {
        radians.y = std::atan2(forward.x, forward.z);
        // Both heights are scaled by the cosine of the pitch, which cancels in `atan2` as long as
        // it is not near zero.
        radians.z = std::atan2(right.y, (rotation * kUp).y);
    } else {
        // Straight up or down, yaw and roll are one turn: call it yaw.
        radians.y = std::atan2(-right.z, right.x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // Looking along `up`, any roll will do.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, glm::cross(kRight, z)));
    // Still zero when `z` lies along `kRight` as well, as with `forward` and `up` both pointing
    // right; `kUp` is then square to it.
    if (x == Vec3(0)) x = glm::cross(kUp, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter
    // turn, so the result stays in 0..180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    // Neither vector needs unit length, as both arguments scale alike; a zero vector gives 0.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

}  // namespace Engine
