/*
 * Starts tweens and steers them through handles. The static functions fill a TweenState and pass
 * it to the Tweens slot, which returns a handle of index and serial. The option setters go through
 * With, which looks the state up anew on each call, so a handle holds no pointer that could
 * dangle. TweenState does the actual motion.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

using Property = TweenState::Property;
using Motion = TweenState::Motion;

// Swings a second: a punch of 0.4 s makes 5 * 0.4 = 2 of them. A shake's rate is a base that
// TweenState::Wobble multiplies per axis and wave.
constexpr float kPunchHertz = 5;
constexpr float kShakeHertz = 12;

// Leaves the object, member or setter to the caller, who must fill in the one that the property
// uses.
TweenState Towards(Property property, const Vec3& to, float seconds) {
    TweenState state;
    state.property = property;
    state.to = to;
    state.seconds = seconds;
    return state;
}

Tween Start(SceneObject& target, Property property, const Vec3& to, float seconds, Motion motion = Motion::Towards) {
    TweenState state = Towards(property, to, seconds);
    state.object = &target;
    state.motion = motion;
    // Matters to punches and shakes only; a motion towards a value does not read it.
    state.frequency = motion == Motion::Shake ? kShakeHertz : kPunchHertz;
    return Slot<Tweens>().Start(target, std::move(state));
}

}  // namespace

Tween Tween::Move(SceneObject& target, const Vec3& to, float seconds) {
    return Start(target, Property::WorldPosition, to, seconds);
}

Tween Tween::LocalMove(SceneObject& target, const Vec3& to, float seconds) {
    return Start(target, Property::Position, to, seconds);
}

Tween Tween::Rotate(SceneObject& target, const Vec3& degrees, float seconds) {
    return Start(target, Property::Rotation, degrees, seconds);
}

Tween Tween::Scale(SceneObject& target, const Vec3& to, float seconds) {
    return Start(target, Property::Scale, to, seconds);
}

Tween Tween::PunchPosition(SceneObject& target, const Vec3& amount, float seconds) {
    return Start(target, Property::Position, amount, seconds, Motion::Punch);
}

Tween Tween::PunchRotation(SceneObject& target, const Vec3& amount, float seconds) {
    return Start(target, Property::Rotation, amount, seconds, Motion::Punch);
}

Tween Tween::PunchScale(SceneObject& target, const Vec3& amount, float seconds) {
    return Start(target, Property::Scale, amount, seconds, Motion::Punch);
}

Tween Tween::ShakePosition(SceneObject& target, const Vec3& amount, float seconds) {
    return Start(target, Property::Position, amount, seconds, Motion::Shake);
}

Tween Tween::ShakeRotation(SceneObject& target, const Vec3& amount, float seconds) {
    return Start(target, Property::Rotation, amount, seconds, Motion::Shake);
}

// The state keeps the address of the member and writes to it on each advance.
Tween Tween::Float(const Object& target, float& member, float to, float seconds) {
    TweenState state = Towards(Property::Member, Vec3(to), seconds);
    state.member = &member;
    return Slot<Tweens>().Start(target, std::move(state));
}

Tween Tween::Float(const Object& target, Callback<void(float)> set, float from, float to, float seconds) {
    TweenState state = Towards(Property::Setter, Vec3(to), seconds);
    state.setter = std::move(set);
    // A setter cannot be asked for the current value, so the start has to be given; without it the
    // tween would start from 0.
    return Slot<Tweens>().Start(target, std::move(state)).From(from);
}

void Tween::KillAll(const Object& target) {
    Slot<Tweens>().KillAll(target);
}

// Does nothing if the tween is gone. It returns the same handle, so calls can be chained or their
// result dropped.
template <class T>
Tween Tween::With(T TweenState::*option, T value) const {
    if (TweenState* state = State()) state->*option = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&TweenState::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return With(&TweenState::delay, seconds);
}

Tween Tween::SetLoops(int passes, LoopKind kind) const {
    // Zero passes become one. Negative counts are kept and run without end, as TweenState::Advance
    // completes only positive ones.
    return With(&TweenState::passes, passes == 0 ? 1 : passes).With(&TweenState::loopKind, kind);
}

Tween Tween::SetRelative(bool relative) const {
    return With(&TweenState::relative, relative);
}

Tween Tween::From(const Vec3& value) const {
    return With(&TweenState::from, std::optional(value));
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With(&TweenState::unscaled, unscaled);
}

Tween Tween::SetKept(bool kept) const {
    return With(&TweenState::kept, kept);
}

Tween Tween::OnComplete(Action action) const {
    return With(&TweenState::onComplete, std::move(action));
}

void Tween::Restart() const {
    Rewind();
    // Must follow Rewind, which stops the tween.
    With(&TweenState::playing, true);
}

void Tween::Rewind() const {
    if (TweenState* state = State()) {
        state->Rewind();
        state->playing = false;
    }
}

void Tween::Kill() const {
    if (TweenState* state = State()) {
        // Takes off what a punch or shake still adds to the pose, while the state is still in use.
        // The completion callback is not run.
        state->Settle();
        state->serial = 0;
    }
}

bool Tween::IsPlaying() const {
    const TweenState* state = State();
    return state && state->playing;
}

TweenState* Tween::State() const {
    // Serial 0 marks a default handle, which has no tween to look up.
    return _serial == 0 ? nullptr : Slot<Tweens>().Find(_index, _serial);
}

}  // namespace Engine
