/*
 * Runs a damped spring for each jolted joint and lays its bend over the animated pose. `Jolt`
 * finds or adds a spring and only gives it speed; `Advance`, called each frame after the
 * animators, moves it and writes the joint's rotation. A spring that has settled puts the animated
 * pose back and leaves the list.
 */
#include "engine/animation/BodySolver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/PhaseList.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float kDampingRatio = 0.55F;
/// At that damping a pushed spring gets about half as far as it would without any.
constexpr float kReach = 0.5F;
constexpr float kLongestStep = 1.0F / 240;
constexpr float kSettledDegrees = 0.05F;
constexpr std::size_t kUsualJoints = 16;

}  // namespace

void BodySolver::Describe(Fields<BodySolver>& fields) {
    fields.Add("frequency", &BodySolver::_frequency);
    fields.Add("maxAngle", &BodySolver::_maxAngle);
}

void BodySolver::Jolt(SceneObject& joint, const Vec3& swing) {
    if (!IsActiveAndEnabled()) return;
    auto spring = std::ranges::find_if(_springs, [&](const Spring& it) { return it.joint == &joint; });
    if (spring == _springs.end()) {
        spring = _springs.insert(
            spring, {.joint = &joint, .animated = joint.LocalRotation(), .written = joint.LocalRotation()});
    }
    const Quat parent = joint.Parent() ? joint.Parent()->Rotation() : kNoRotation;
    // An undamped spring pushed at speed v swings out to v / rate. At 2.5 Hz the rate is about
    // 15.7, so a swing of 10 degrees needs 10 * 15.7 / 0.5, some 314 degrees a second.
    spring->velocity += glm::inverse(parent) * swing * (AngularRate() / kReach);
}

void BodySolver::OnEnable() {
    _springs.reserve(kUsualJoints);
    PhaseList<BodySolver>::Add(*this, Phase::AfterAnimators);
}

void BodySolver::Advance() {
    if (_springs.empty()) return;
    const float rate = AngularRate();
    const auto steps = static_cast<int>(std::ceil(Time::Delta() / kLongestStep));
    // A frame of 0.02 s takes 5 steps of 0.004 s. One of 0 s takes none, and the `max` avoids
    // dividing by zero.
    const float step = Time::Delta() / static_cast<float>(std::max(steps, 1));

    for (Spring& spring : _springs) {
        if (!spring.joint) continue;
        // A joint that nothing has posed since the last frame still holds the last frame's bend.
        if (spring.joint->LocalRotation() != spring.written) spring.animated = spring.joint->LocalRotation();
        for (int index = 0; index < steps; ++index) {
            // Speed first, then the angle from the new speed: the other order would feed energy
            // into the spring.
            spring.velocity -= (rate * rate * spring.angle + 2 * kDampingRatio * rate * spring.velocity) * step;
            spring.angle = MoveTowards(Vec3(0), spring.angle + spring.velocity * step, _maxAngle);
        }
        const float degrees = glm::length(spring.angle);
        // Speed counts too, or a spring swinging fast through its middle would be dropped.
        const bool settled = degrees + glm::length(spring.velocity) / rate < kSettledDegrees;
        const bool straight = settled || Normalized(spring.angle) == Vec3(0);
        spring.joint->SetLocalRotation(straight ? spring.animated
                                                : AngleAxis(degrees, Normalized(spring.angle)) * spring.animated);
        // Read back, since the next frame compares it exactly with the joint's rotation.
        spring.written = spring.joint->LocalRotation();
        if (settled) spring.joint = nullptr;
    }
    std::erase_if(_springs, [](const Spring& spring) { return !spring.joint; });
}

float BodySolver::AngularRate() const {
    return 2 * std::numbers::pi_v<float> * _frequency;
}

}  // namespace Engine
