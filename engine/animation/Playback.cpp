/*
 * Moves one animator through its controller's states and shows the result on a rig. `Advance`
 * tries transitions at the frame's start, then plays the time in pieces that end at exit times and
 * ends of a pass, firing due events before it tries transitions at such a stop. The rig is written
 * once, after the time is played. An event may call back and interrupt the playback, which cuts
 * the rest of the frame short.
 */
#include "engine/animation/Playback.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

/// Keeps a frame finite when a speed parameter has been divided by zero.
constexpr double kMaxPassesPerSecond = 1000;
/// Frame times are single-precision: fifty of 0.02 s must reach the end of a clip of 1 s.
constexpr double kProgressTolerance = 1e-6;

/// Apart from the game's numbers, so that a change to a controller changes no roll.
struct StartRandom : Random {};

// "Arm:Fire" calls Fire on the object Arm found from the root; without a colon the call goes to
// the root itself. The last colon splits.
MethodCall BindEvent(SceneObject& root, const AnimationEvent& event, const Reader& reader) {
    const std::string_view call = event.call;
    const std::size_t colon = call.rfind(':');
    if (colon == std::string_view::npos) return MethodCall::Bind(root, call, event.with, reader);
    if (const Ref<SceneObject> object = root.Find(call.substr(0, colon))) {
        return MethodCall::Bind(*object, call.substr(colon + 1), event.with, reader);
    }
    reader.Fail(fmt::format(R"(no object "{}" in "{}")", call.substr(0, colon), root.Name()));
    return {};
}

}  // namespace

Playback::Playback(const AnimatorController& controller)
    : _controller(controller), _parameters(controller.Parameters().size()) {
    Reset();
}

void Playback::Bind(SceneObject& root, const Reader& reader) {
    std::vector<const AnimationClip*> clips;
    for (const auto& [name, state] : _controller.States()) {
        // A state without a clip still gets a null here and an empty list in `_calls`, so that the
        // state's index serves for both.
        clips.push_back(state.clip.Get());
        std::vector<MethodCall>& calls = _calls.emplace_back();
        if (!state.clip) continue;
        const Reader place = reader.At(state.clip->Path());
        for (const AnimationEvent& event : state.clip->Events()) calls.push_back(BindEvent(root, event, place));
    }
    _rig.emplace(root, clips, reader);
}

void Playback::Reset() {
    std::ranges::transform(_controller.Parameters(), _parameters.begin(), &AnimatorParameter::initial);
    Enter(0, 0);
}

void Playback::ShowRest() {
    if (_rig) _rig->ShowRest();
    _stale = true;
}

void Playback::Advance(double seconds) {
    _interrupted = false;
    if (seconds > 0) {
        // A fade changes the pose even when the progress stands still. Testing before the time is
        // added includes the frame in which the fade ends.
        _stale = _stale || _secondsInState < _fadeSeconds;
        FireDueEvents();
        TryTransition(Moment::FrameStart);
        Play(seconds);
    }
    // An interrupted frame returns before `_stale` is cleared, so the pose is still due next time.
    if (_interrupted || !std::exchange(_stale, false)) return;
    const double faded = _fadeSeconds > 0 ? _secondsInState / _fadeSeconds : 1;
    _rig->Show(_state, static_cast<float>(_progress), ApplyEase(Ease::InOutSine, static_cast<float>(faded)));
}

void Playback::Play(double seconds) {
    while (seconds > 0 && !_interrupted) {
        if (_progress >= 1 && Loops()) {
            _progress = 0;
            _nextEvent = 0;
        }
        const double rate = PassesPerSecond();
        if (rate == 0 || _progress >= 1) {
            _secondsInState += seconds;
            return;
        }
        const double stop = NextStop();
        // With an exit at 0.5 in a clip of 1 s, 0.3 s from 0.4 is played as 0.1 s up to the exit,
        // where transitions are tried, and 0.2 s in whichever state is then current.
        const bool reached = _progress + seconds * rate + kProgressTolerance >= stop;
        const double step = reached ? std::min((stop - _progress) / rate, seconds) : seconds;
        // Set to the stop itself, because `Allows` compares it for equality.
        _progress = reached ? stop : _progress + seconds * rate;
        _secondsInState += step;
        seconds -= step;
        _stale = true;
        FireDueEvents();
        if (reached) TryTransition(Moment::Stop);
    }
}

bool Playback::Loops() const {
    return State().clip && State().clip->Loops();
}

double Playback::PassesPerSecond() const {
    const AnimatorState& state = State();
    const double speed = state.speed * (state.speedIndex ? _parameters[*state.speedIndex] : 1);
    const double rate = state.clip ? speed / state.clip->Length() : speed;
    return rate > 0 ? std::min(rate, kMaxPassesPerSecond) : 0;
}

double Playback::NextStop() const {
    double stop = 1;
    for (const AnimatorTransition* transition : State().transitions) {
        // Strictly beyond, or a stop just reached would be found again and no time would pass.
        if (transition->exit && *transition->exit > _progress) stop = std::min<double>(stop, *transition->exit);
    }
    return stop;
}

void Playback::TryTransition(Moment moment) {
    if (_interrupted) return;
    bool holding = false;
    for (const AnimatorTransition* transition : State().transitions) {
        // Once the state holds itself, transitions from any state are passed over, yet those that
        // name it in `from` may still leave it.
        if ((holding && transition->from.empty()) || !Allows(*transition, moment)) continue;
        const bool stays = transition->target == _state && !transition->restart && !transition->exit;
        // A bool that stays set restarts its state once a frame, not at every stop as well.
        if (transition->restart && transition->target == _state && !transition->exit && moment == Moment::Stop)
            continue;

        for (const AnimatorCondition& condition : transition->conditions) {
            const bool isTrigger = _controller.Parameters()[condition.parameter].kind == ParameterKind::Trigger;
            if (isTrigger) _parameters[condition.parameter] = 0;
        }
        if (stays) {
            holding = true;
            continue;
        }
        _rig->HoldPose();
        Enter(transition->target, transition->fade);
        return FireDueEvents();
    }
}

bool Playback::Allows(const AnimatorTransition& transition, Moment moment) const {
    if (transition.exit) {
        // In a loop an exit is open only at the moment it is reached: with an exit at 0.5, a bool
        // set at 0.7 waits for the next pass. A clip that does not loop can leave at the next
        // test.
        const bool due =
            Loops() ? moment == Moment::Stop && _progress == *transition.exit : _progress >= *transition.exit;
        if (!due) return false;
    }
    return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        return condition.Holds(_parameters[condition.parameter]);
    });
}

void Playback::Enter(std::size_t state, float fadeSeconds) {
    _state = state;
    _progress = State().randomStart ? Slot<StartRandom>().Unit() : 0;
    _fadeSeconds = fadeSeconds;
    _secondsInState = 0;
    _stale = true;
    _nextEvent = 0;
    if (!State().clip) return;
    // A random start skips the events before it. This reads the clip, as the constructor gets here
    // before `Bind` fills `_calls`.
    for (const AnimationEvent& event : State().clip->Events()) {
        if (event.at < _progress) ++_nextEvent;
    }
}

void Playback::FireDueEvents() {
    while (!_interrupted && _nextEvent < _calls[_state].size() &&
           State().clip->Events()[_nextEvent].at <= _progress + kProgressTolerance) {
        // The index moves on before the call, so an event that resets the playback keeps the index
        // that `Enter` set.
        Guarded(_calls[_state][_nextEvent++]);
    }
}

}  // namespace Engine
