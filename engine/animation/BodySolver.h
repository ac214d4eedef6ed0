#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

template <class T>
class PhaseList;

/// Bends a figure's joints away from their animated pose, each on a damped spring. Disabling it leaves the joints where
/// they are, so that a ragdoll takes over without a jump.
class BodySolver : public Component {
public:
    static void Describe(Fields<BodySolver>& fields);

    /// Sets a joint swinging about an axis in the world; the vector's length is about the degrees that it will reach.
    /// Does nothing while disabled.
    void Jolt(SceneObject& joint, const Vec3& swing);
    bool IsSettled() const { return _springs.empty(); }

private:
    friend class PhaseList<BodySolver>;

    /// Angles are axes in the space of the joint's parent, as long as their degrees.
    struct Spring {
        Ref<SceneObject> joint;
        Vec3 angle{0};
        Vec3 velocity{0};
        Quat animated = kNoRotation;
        Quat written = kNoRotation;
    };

    void OnEnable() override;
    void OnDisable() override { _springs.clear(); }

    void Advance();
    float AngularRate() const;

    float _frequency = 2.5F;
    float _maxAngle = 45;
    std::vector<Spring> _springs;
    bool _listed = false;
};

}  // namespace Engine
