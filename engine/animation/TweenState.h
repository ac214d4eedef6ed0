#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/Tween.h"

namespace Engine {

/// One tween, as `Tweens` keeps it.
struct TweenState {
    enum class Property { WorldPosition, Position, Rotation, Scale, Member, Setter };
    enum class Motion { Towards, Punch, Shake };

    /// Moves on and writes the value; true when this step has completed it.
    bool Advance(float delta);
    /// Undoes what it has done, and goes back to before its delay.
    void Rewind();
    /// Takes what is left of a punch or a shake off the pose.
    void Settle();

    /// Zero once it is killed.
    std::uint64_t serial = 0;
    Handle target;
    Property property = Property::Position;
    Motion motion = Motion::Towards;
    SceneObject* object = nullptr;
    float* member = nullptr;
    Callback<void(float)> setter;

    std::optional<Vec3> from;
    Vec3 to{0};
    float seconds = 0;
    float delay = 0;
    float frequency = 0;
    Ease ease = Ease::OutQuad;
    int passes = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool relative = false;
    bool unscaled = false;
    bool kept = false;
    Action onComplete;
    bool playing = true;

private:
    /// A position, a scale, a number in `x`, or a rotation's four numbers.
    Vec4 Read() const;
    void Write(const Vec4& value) const;
    Vec4 Between(float t) const;
    Vec3 Wobble(float t) const;
    void Displace(const Vec3& offset);

    double _elapsed = 0;
    bool _begun = false;
    Vec4 _start{0};
    Vec4 _written{0};
    Vec3 _offset{0};
};

}  // namespace Engine
