/*
 * Keeps world poses lazy. A setter writes the local pose and marks it stale without visiting
 * children; the next read goes through Refresh to CatchUp, which recomputes if this pose or the
 * parent's version has changed. The setters for world values convert them into the parent's space
 * and end in the local setters.
 */
#include "engine/scene/Transform.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

/// An axis that is scaled to nothing cannot be undone, and gives 0.
Vec3 Unscale(const Vec3& vector, const Vec3& scale) {
    Vec3 result(0);
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) result[axis] = vector[axis] / scale[axis];
    }
    return result;
}

}  // namespace

void Transform::SetLocalPose(const Pose& pose) {
    _local = pose;
    MarkStale();
}

void Transform::SetLocalPosition(const Vec3& position) {
    _local.position = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    _local.rotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    _local.scale = scale;
    MarkStale();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Pose& pose = WorldPose();
    // Undoes Pose::Apply in reverse order: position, rotation, then scale. The conjugate equals
    // the inverse for a unit quaternion, so the rotation has to be normalized.
    return Unscale(glm::conjugate(pose.rotation) * (world - pose.position), pose.scale);
}

void Transform::SetWorldPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    // With a parent scale of 2, a wanted 6 becomes a local 3.
    SetLocalScale(_parent ? Unscale(pose.scale, _parent->WorldPose().scale) : pose.scale);
}

void Transform::CatchUp() const {
    const bool stale = (std::exchange(_checkedAt, *_changes) & kStale) != 0;
    if (const Transform* parent = _parent) {
        const Pose& above = parent->WorldPose();
        // WorldPose has just refreshed the parent, so its version is current here. A change
        // elsewhere in the scenes ends at this return, with the version untouched.
        if (!stale && _parentVersion == parent->_version) return;
        _parentVersion = parent->_version;
        _world = above.Apply(_local);
    } else {
        if (!stale) return;
        _world = _local;
    }
    ++_version;
}

}  // namespace Engine
