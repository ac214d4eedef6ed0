/*
 * Runs one tween from a component's data fields. The first Restart builds it, through Start or
 * StartFloat, and keeps the handle; later ones replay that same tween. Enabling the component
 * restarts it if autoPlay is set, and disabling rewinds it. Check reports a bad field name when
 * data is checked, while StartFloat throws for one at play time.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/animation/AnimatedField.h"
#include "engine/assets/Fields.h"
#include "engine/scene/MethodCall.h"

namespace Engine {

template <>
struct Codec<TweenAnimation::Amount> {
    static void Read(TweenAnimation::Amount& target, const Value& value, const Reader& reader) {
        // One number fills all axes: 0.25 becomes (0.25, 0.25, 0.25). Writing always gives the
        // vector form.
        if (const auto number = value.ToNumber()) {
            target.value = Vec3(static_cast<float>(*number));
        } else {
            Codec<Vec3>::Read(target.value, value, reader);
        }
    }
    static Value Write(const TweenAnimation::Amount& source) { return ToValue(source.value); }
};

// Defined here because the header only declares MethodCall, and the vector of them needs the whole
// type.
TweenAnimation::TweenAnimation() = default;
TweenAnimation::~TweenAnimation() = default;

void TweenAnimation::Describe(Fields<TweenAnimation>& fields) {
    fields.Add("kind", &TweenAnimation::_kind).Required();
    fields.Add("field", &TweenAnimation::_field);
    fields.Add("to", &TweenAnimation::_to).Required();
    fields.Add("from", &TweenAnimation::_from);
    fields.Add("seconds", &TweenAnimation::_seconds);
    fields.Add("delay", &TweenAnimation::_delay);
    fields.Add("ease", &TweenAnimation::_ease);
    fields.Add("loops", &TweenAnimation::_loops);
    fields.Add("mirrored", &TweenAnimation::_mirrored);
    fields.Add("relative", &TweenAnimation::_relative);
    fields.Add("unscaledTime", &TweenAnimation::_unscaledTime);
    fields.Add("autoPlay", &TweenAnimation::_autoPlay);
    fields.Add("onComplete", &TweenAnimation::_onComplete);
    fields.Method("Restart", &TweenAnimation::Restart);
    fields.Method("Rewind", &TweenAnimation::Rewind);
}

void TweenAnimation::Restart() {
    // A kept tween is reused with the options it was built with, so fields changed since then have
    // no effect on it.
    if (_tween) return _tween.Restart();

    _tween = Start()
                 .SetEase(_ease)
                 .SetDelay(_delay)
                 .SetLoops(_loops, _mirrored ? LoopKind::Mirrored : LoopKind::Restart)
                 .SetRelative(_relative)
                 .SetUnscaled(_unscaledTime)
                 .SetKept()
                 .OnComplete({this, &TweenAnimation::Complete});
    // For a float this replaces the start value that StartFloat read from the field.
    if (_from) _tween.From(_from->value);
}

void TweenAnimation::Rewind() {
    _tween.Rewind();
}

void TweenAnimation::OnEnable() {
    if (_autoPlay) Restart();
}

void TweenAnimation::Check(const Reader& reader) {
    if (_kind != Kind::Float) return;
    std::string_view name = _field;
    TakeAxis(name);
    // The result is not needed: Find reports its problems through the reader.
    AnimatedField::Find(Owner(), name, reader.At("field"));
}

Tween TweenAnimation::Start() {
    switch (_kind) {
        case Kind::Move: return Tween::Move(Owner(), _to.value, _seconds);
        case Kind::LocalMove: return Tween::LocalMove(Owner(), _to.value, _seconds);
        case Kind::Rotate: return Tween::Rotate(Owner(), _to.value, _seconds);
        case Kind::Scale: return Tween::Scale(Owner(), _to.value, _seconds);
        case Kind::PunchPosition: return Tween::PunchPosition(Owner(), _to.value, _seconds);
        case Kind::PunchRotation: return Tween::PunchRotation(Owner(), _to.value, _seconds);
        case Kind::PunchScale: return Tween::PunchScale(Owner(), _to.value, _seconds);
        case Kind::ShakePosition: return Tween::ShakePosition(Owner(), _to.value, _seconds);
        case Kind::ShakeRotation: return Tween::ShakeRotation(Owner(), _to.value, _seconds);
        case Kind::Float: break;
    }
    return StartFloat();
}

Tween TweenAnimation::StartFloat() const {
    std::string_view name = _field;
    // Takes the axis off the name, so that Find gets the bare field name. Without one, axis 0 is
    // driven.
    const int axis = TakeAxis(name).value_or(0);
    const std::string place = Owner().Path();
    Problems problems;
    const auto field = AnimatedField::Find(Owner(), name, Reader(place, problems));
    if (!field) throw DataError(std::move(problems));

    // Reads the whole value each time and changes one axis, so the others keep what was set
    // meanwhile: with axis 1, 0.5 turns (1, 2, 3, 4) into (1, 0.5, 3, 4). The field is captured by
    // copy, as the lambda outlives this call.
    const auto set = [field = *field, axis](float number) {
        Vec4 value = field.Get();
        value[axis] = number;
        field.Set(value);
    };
    // The start is read here, before the delay, and later restarts reuse it. Of the end value only
    // x counts.
    return Tween::Float(*field->Target(), set, field->Get()[axis], _to.value.x, _seconds);
}

void TweenAnimation::Complete() {
    for (const MethodCall& call : _onComplete) call();
}

}  // namespace Engine
