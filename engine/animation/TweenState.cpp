/*
 * Moves one value through its delay and passes. Advance adds up time and either writes a value
 * between start and end or, for a punch or shake, swaps the offset it has added for a new one.
 * Rewind undoes this and Settle removes just the offset. Read and Write hide which property is
 * driven, with rotations packed as quaternions.
 */
#include "engine/animation/TweenState.h"

#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Frame times are single-precision: ten of 0.02 s must count as 0.2 s.
constexpr double kTimeTolerance = 1e-6;

Vec4 Pack(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
// The quaternion constructor takes w first, while the vector stores it last.
Quat Unpack(const Vec4& value) {
    return {value.w, value.x, value.y, value.z};
}

}  // namespace

bool TweenState::Advance(float delta) {
    _elapsed += delta;
    const double time = _elapsed - delay;
    if (time < 0) return false;
    if (!_begun) {
        _begun = true;
        _start = !from ? Read() : property == Property::Rotation ? Pack(FromEuler(*from)) : Vec4(*from, 0);
    }

    // A duration of zero or less completes at once, which also keeps it out of the divisions
    // below.
    const bool done = seconds <= 0 || (passes > 0 && time + kTimeTolerance >= static_cast<double>(seconds) * passes);
    // With passes of 0.5 s, a time of 1.2 gives pass 2 and t 0.4. When done, the last pass is
    // pinned at t 1, so two mirrored passes end on pass 1, turned round to 0: back at the start.
    const double pass = done ? std::max(passes, 1) - 1 : std::floor(time / seconds);
    float t = done ? 1 : static_cast<float>(time / seconds - pass);
    if (loopKind == LoopKind::Mirrored && std::fmod(pass, 2) != 0) t = 1 - t;

    playing = !done;
    if (motion == Motion::Towards) {
        Write(Between(ApplyEase(ease, t)));
        // Read back rather than kept from the calculation, because Rewind compares exactly and the
        // object may return a slightly different value.
        _written = Read();
    } else {
        Displace(done ? Vec3(0) : Wobble(t));
    }
    return done;
}

void TweenState::Rewind() {
    Settle();
    if (_begun && motion == Motion::Towards && Read() == _written) Write(_start);
    _begun = false;
    _elapsed = 0;
}

void TweenState::Settle() {
    if (_offset != Vec3(0)) Displace(Vec3(0));
}

Vec4 TweenState::Read() const {
    switch (property) {
        case Property::WorldPosition: return {object->Position(), 0};
        case Property::Position: return {object->LocalPosition(), 0};
        case Property::Rotation: return Pack(object->LocalRotation());
        case Property::Scale: return {object->LocalScale(), 0};
        case Property::Member: return Vec4(*member);
        case Property::Setter: break;
    }
    return Vec4(0);
}

void TweenState::Write(const Vec4& value) const {
    switch (property) {
        case Property::WorldPosition: object->SetPosition(value); break;
        case Property::Position: object->SetLocalPosition(value); break;
        case Property::Rotation: object->SetLocalRotation(Unpack(value)); break;
        case Property::Scale: object->SetLocalScale(value); break;
        case Property::Member: *member = value.x; break;
        case Property::Setter: setter(value.x); break;
    }
}

Vec4 TweenState::Between(float t) const {
    if (property == Property::Rotation) {
        const Quat start = Unpack(_start);
        // Relative angles are scaled before conversion, so 720 degrees really makes two turns;
        // slerp between the end poses would lose them.
        return Pack(relative ? start * FromEuler(to * t) : glm::slerp(start, FromEuler(to), t));
    }
    const Vec4 end = Vec4(to, 0) + (relative ? _start : Vec4(0));
    return t == 1 ? end : _start + (end - _start) * t;
}

Vec3 TweenState::Wobble(float t) const {
    const float phase = kTurn * frequency * seconds * t;
    const float strength = 1 - t;
    if (motion == Motion::Punch) return to * (std::sin(phase) * strength);

    // Two waves an axis whose rates share no period: ragged to the eye, and no random number is drawn.
    constexpr Vec3 kSlowRates{0.61F, -0.83F, 0.47F};
    constexpr Vec3 kFastRates{1.13F, 1.37F, -1.21F};
    // Two sines add up to at most 2, hence the half.
    return to * (glm::sin(kSlowRates * phase) + glm::sin(kFastRates * phase)) * (strength / 2);
}

// Replaces only this tween's own share, so other changes to the value survive: at 3 with an old
// offset of 0.5, a new one of 0.2 gives 2.7.
void TweenState::Displace(const Vec3& offset) {
    if (property == Property::Rotation) {
        Write(Pack(glm::normalize(Unpack(Read()) * glm::inverse(FromEuler(_offset)) * FromEuler(offset))));
    } else {
        Write(Read() + Vec4(offset - _offset, 0));
    }
    _offset = offset;
}

}  // namespace Engine
