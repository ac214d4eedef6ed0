/*
 * Plays an animator controller on an object, or holds the object in a single pose of a clip. The
 * playback is created on first use, so parameters can be set before the first frame, and it is
 * bound to the object only when it first advances. Posing by hand disables the component and uses
 * a separate rig, which enabling it again discards. Changes of controller and of pose first put
 * back the rest pose, so that no pose is taken for the next one's rest.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/PhaseList.h"
#include "engine/animation/Playback.h"
#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

std::string NoSuchParameter(const AnimatorController& controller, std::string_view name, ParameterKind kind) {
    return fmt::format(R"(the controller "{}" has no {} parameter "{}")", controller.Path(), EnumName(kind), name);
}

// For calls from code, where an unknown name throws; CheckParameter reports the same message to a
// reader instead.
std::size_t IndexOf(const AnimatorController& controller, std::string_view name, ParameterKind kind) {
    if (const auto index = controller.FindParameter(name, kind)) return *index;
    throw std::out_of_range(NoSuchParameter(controller, name, kind));
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::_controller);
    fields.Add("unscaledTime", &Animator::unscaledTime);
}

// The rest pose has to be restored while the old playback is still held. The new controller gets
// its own playback at the next use, so parameters set on the old one are lost.
void Animator::SetController(Ref<AnimatorController> controller) {
    RestoreRestPose();
    if (const auto old = std::exchange(_playback, nullptr)) old->Interrupt();
    _controller = controller;
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, ParameterKind::Bool, value ? 1 : 0);
}

void Animator::SetTrigger(std::string_view name) {
    Set(name, ParameterKind::Trigger, 1);
}

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, ParameterKind::Int, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(name, ParameterKind::Float, value);
}

bool Animator::GetBool(std::string_view name) const {
    return Get(name, ParameterKind::Bool) != 0;
}

float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(Get(name, ParameterKind::Float));
}

void Animator::CheckParameter(std::string_view name, ParameterKind kind, const Reader& reader) const {
    // Without a controller there is nothing to check against, and any name passes.
    if (_controller && !_controller->FindParameter(name, kind)) reader.Fail(NoSuchParameter(*_controller, name, kind));
}

std::string_view Animator::StateName() const {
    if (!_controller) return {};
    return _controller->States()[Playing()->StateIndex()].first;
}

void Animator::PoseState(std::string_view state, float seconds) {
    std::string known;
    if (_controller) {
        for (const auto& [name, candidate] : _controller->States()) {
            // Seconds are those of the state, so at speed 2 half a second shows the clip at 1
            // second.
            if (name == state) return PoseClip(candidate.clip, seconds * candidate.speed);
            known += " " + name;
        }
    }
    throw std::out_of_range(fmt::format(R"("{}" has no state "{}". It has:{})", Owner().Path(), state, known));
}

void Animator::PoseClip(const Ref<AnimationClip>& clip, float seconds) {
    // Disabled first, so that the playback is interrupted before the pose is set.
    SetEnabled(false);
    RestoreRestPose();
    if (!clip) return;
    const std::string place = Owner().Path();
    Problems problems;
    _preview = std::make_shared<Rig>(Owner(), std::vector<const AnimationClip*>{clip.Get()}, Reader(place, problems));
    if (!problems.empty()) throw DataError(std::move(problems));
    const float passes = seconds / clip->Length();
    // At 2.5 seconds a looping clip of 1 second shows 0.5, and one that does not loop stays at its
    // end, 1.
    _preview->Show(0, clip->Loops() ? passes - std::floor(passes) : Clamp01(passes));
}

void Animator::CheckController(const AnimatorController& controller, const Reader& reader) const {
    // A temporary playback is bound just for the problems it reports, and the animator's own stays
    // untouched.
    Playback(controller).Bind(Owner(), reader);
}

void Animator::OnEnable() {
    if (_preview) RestoreRestPose();
    PhaseList<Animator>::Add(*this, Phase::Animators);
}

void Animator::OnDisable() {
    if (!_playback) return;
    _playback->Interrupt();
    // Only an object that went inactive starts over. If the component alone was disabled, its
    // playback keeps its state, and a doomed one needs no reset.
    if (!Owner().IsActive() && !IsDoomed()) _playback->Reset();
}

void Animator::Check(const Reader& reader) {
    if (_controller) CheckController(*_controller, reader);
}

void Animator::Advance() {
    if (!Playing()) return;
    // This copy keeps the playback alive to the end of the call, even if something it sets off
    // changes the controller and drops the member.
    const std::shared_ptr<Playback> playback = _playback;
    // Bound this late so that the rest pose is the one in which its maker has left the object.
    if (!playback->IsBound()) {
        const std::string place = Owner().Path();
        Problems problems;
        playback->Bind(Owner(), Reader(place, problems));
        // Problems are logged, not thrown, and the playback advances all the same.
        for (const std::string& problem : problems) LogError(problem);
    }
    playback->Advance(unscaledTime ? Time::RealDelta() : Time::Delta());
}

void Animator::RestoreRestPose() {
    // The member is cleared before the rest pose is shown, so a second call does not restore the
    // same preview again.
    if (const auto preview = std::exchange(_preview, nullptr)) preview->ShowRest();
    if (_playback) _playback->ShowRest();
}

// Null only without a controller. Creating the playback here lets const getters work before the
// first frame.
Playback* Animator::Playing() const {
    if (!_playback && _controller) _playback = std::make_shared<Playback>(*_controller);
    return _playback.get();
}

// All kinds are stored as double, with bools and triggers as 0 or 1. Without a controller a set is
// ignored and Get gives 0, whatever the name.
void Animator::Set(std::string_view name, ParameterKind kind, double value) {
    if (_controller) Playing()->Parameter(IndexOf(*_controller, name, kind)) = value;
}

double Animator::Get(std::string_view name, ParameterKind kind) const {
    return _controller ? Playing()->Parameter(IndexOf(*_controller, name, kind)) : 0;
}

}  // namespace Engine
