#pragma once

#include <cstdint>

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;
struct TweenState;

enum class LoopKind {
    Restart,
    /// Every second pass runs backwards.
    Mirrored,
};

/// A handle to a value on its way somewhere. It need not be kept: the tween runs until it completes, is killed or its
/// target is destroyed. After that the handle tests false and all its calls do nothing.
///
///     Tween::Scale(marker, 0.25F, 0.2F).SetRelative().SetLoops(2, LoopKind::Mirrored).OnComplete({this, &Hud::Hide});
///
/// A tween takes its start value when it first runs, after its delay. Where two drive one value, the younger wins.
/// Starting one allocates nothing once as many have run side by side before, unless a callback is a lambda.
class Tween {
public:
    static constexpr int kEndless = -1;

    /// In the world.
    static Tween Move(SceneObject& target, const Vec3& to, float seconds);
    static Tween LocalMove(SceneObject& target, const Vec3& to, float seconds);
    /// To local Euler angles, the shorter way round; when relative, by the whole angles about its own axes.
    static Tween Rotate(SceneObject& target, const Vec3& degrees, float seconds);
    static Tween Scale(SceneObject& target, const Vec3& to, float seconds);
    static Tween Scale(SceneObject& target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }

    // A punch swings by up to `amount`, and a shake trembles by up to that much on each axis. Both die down, and leave
    // the local pose as it would be without them, also when they overlap or are killed.
    static Tween PunchPosition(SceneObject& target, const Vec3& amount, float seconds);
    static Tween PunchRotation(SceneObject& target, const Vec3& amount, float seconds);
    static Tween PunchScale(SceneObject& target, const Vec3& amount, float seconds);
    static Tween ShakePosition(SceneObject& target, const Vec3& amount, float seconds);
    static Tween ShakeRotation(SceneObject& target, const Vec3& amount, float seconds);

    /// Drives `member`, which must belong to `target`.
    static Tween Float(const Object& target, float& member, float to, float seconds);
    /// Hands each value to a setter: `Tween::Float(*bar, {bar.Get(), &Bar::SetFill}, 0, 1, 2)`.
    static Tween Float(const Object& target, Callback<void(float)> set, float from, float to, float seconds);
    /// Drives the alpha of an image, a text or a group, from what it is at this call.
    template <class Tinted>
    static Tween Fade(Tinted& target, float alpha, float seconds) {
        if constexpr (requires { target.GetColor(); }) {
            return Float(target, {&target, &Tinted::SetAlpha}, target.GetColor().a, alpha, seconds);
        } else {
            return Float(target, {&target, &Tinted::SetAlpha}, target.Alpha(), alpha, seconds);
        }
    }

    /// Kills every tween that has this target.
    static void KillAll(const Object& target);

    Tween() = default;

    // Call these before the tween first runs.
    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    /// Waited once, before the first pass.
    Tween SetDelay(float seconds) const;
    /// Counts passes: there and back is two.
    Tween SetLoops(int passes, LoopKind kind = LoopKind::Restart) const;
    /// The end value is added to the start value.
    Tween SetRelative(bool relative = true) const;
    /// Starts from this value instead of the target's own.
    Tween From(const Vec3& value) const;
    Tween From(float value) const { return From(Vec3(value)); }
    /// Runs on real time, and so also while game time stands still.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Stays after it has completed, so that it can be restarted.
    Tween SetKept(bool kept = true) const;
    /// Not called for a tween that is killed.
    Tween OnComplete(Action action) const;

    /// Back to its beginning, delay included, and to its start value unless something else has set the value since.
    void Restart() const;
    /// The same, but it then waits for a `Restart`.
    void Rewind() const;
    /// Leaves the value where it is.
    void Kill() const;

    explicit operator bool() const { return State() != nullptr; }
    /// Alive and not completed.
    bool IsPlaying() const;

private:
    friend class Tweens;

    Tween(std::uint32_t index, std::uint64_t serial) : _index(index), _serial(serial) {}
    TweenState* State() const;
    template <class T>
    Tween With(T TweenState::*option, T value) const;

    std::uint32_t _index = 0;
    std::uint64_t _serial = 0;
};

}  // namespace Engine
