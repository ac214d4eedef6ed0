#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class JointConstraint;
class Rigidbody;

/// Hangs its object's rigid body from another one, at the object's origin: a ragdoll's hip, knee or neck.
/// It takes hold when its body stops being kinematic, in whatever pose the two then have.
class Joint final : public Component {
public:
    static void Describe(Fields<Joint>& fields);

    Joint();
    ~Joint() override;

private:
    friend class JointConstraint;
    friend class PhysicsWorld;

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    void Check(const Reader& reader) override;
    /// Takes hold if it is time to. The world drops the constraint whenever one of its bodies changes.
    void Refresh();

    /// By default the nearest rigid body above.
    Ref<Rigidbody> _connectedBody;
    // The least and the most it turns about each of its own axes, in degrees from the pose that it was built in.
    Vec2 _limitX{0};
    Vec2 _limitY{0};
    Vec2 _limitZ{0};
    /// The torque that resists turning, in newton-metres for each kilogram of its body.
    float _friction = 0.15F;

    Ref<Rigidbody> _ownBody;
    /// The built pose, as seen from the connected body.
    Quat _restRotation = kNoRotation;
    std::unique_ptr<JointConstraint> _constraint;
};

}  // namespace Engine
