#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

/// A position, a rotation and a scale. Scales multiply axis by axis, so a rotated child is never sheared.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    Vec3 Apply(const Vec3& point) const { return position + rotation * (scale * point); }
    Pose Apply(const Pose& child) const {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }
};

/// Where a scene object is, in its parent's space and in the world. The world pose is worked out when asked for.
class Transform {
public:
    const Pose& LocalPose() const { return _local; }
    const Vec3& LocalPosition() const { return _local.position; }
    const Quat& LocalRotation() const { return _local.rotation; }
    const Vec3& LocalScale() const { return _local.scale; }
    Vec3 LocalEulerAngles() const { return ToEuler(_local.rotation); }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    const Pose& WorldPose() const {
        Refresh();
        return _world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns z towards a point in the world.
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(const Vec3& local) const { return WorldPose().Apply(local); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    /// Differs from its last reading whenever the world pose, or the object's layer, may have changed since.
    std::uint32_t PoseVersion() const {
        Refresh();
        return _version;
    }

protected:
    /// `changes` counts the changes of every pose and layer in the scenes that this one is part of, and outlives it.
    explicit Transform(std::uint64_t& changes) : _changes(&changes) {}
    ~Transform() = default;

    /// Sets the local pose that gives this world pose.
    void SetWorldPose(const Pose& pose);
    /// Its world pose is worked out again when next read, and so are those below it, which compare their parent's
    /// version with the one that they were worked out from. A change costs the same however many are below.
    void MarkStale() {
        _checkedAt |= kStale;
        ++*_changes;
    }

    // What working out the world pose reads comes first, up to the world pose itself.
    SceneObject* _parent = nullptr;

private:
    /// Marks `_checkedAt` while its own local pose has changed since its world pose was worked out. No count of
    /// changes reaches it.
    static constexpr std::uint64_t kStale = std::uint64_t{1} << 63;

    /// Scenes live on the main thread alone.
    std::uint64_t* _changes;

    /// Brings the world pose up to date with the local poses of this and all above it.
    void Refresh() const {
        if (_checkedAt != *_changes) CatchUp();
    }
    void CatchUp() const;

    /// The count of changes when the world pose was last found up to date: while it stands, nothing needs looking at.
    mutable std::uint64_t _checkedAt = ~std::uint64_t{0};
    mutable std::uint32_t _version = 0;
    /// The parent's version that the world pose was worked out from.
    mutable std::uint32_t _parentVersion = 0;
    Pose _local;
    mutable Pose _world;

protected:
    std::vector<SceneObject*> _children;
};

}  // namespace Engine
