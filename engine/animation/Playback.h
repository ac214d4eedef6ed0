#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/scene/MethodCall.h"

namespace Engine {

/// One animator's way through a controller: its parameters, its state and how far that has played.
class Playback {
public:
    explicit Playback(const AnimatorController& controller);

    /// Finds the tracks' objects and the events' methods, and reports those that are missing.
    void Bind(SceneObject& root, const Reader& reader);
    bool IsBound() const { return _rig.has_value(); }

    /// Plays so much time, stopping at each exit time and each end of a pass, so that a long frame takes the same way
    /// and fires the same events as many short ones. It must be bound.
    void Advance(double seconds);
    /// Ends an `Advance` whose event has led here.
    void Interrupt() { _interrupted = true; }
    /// Back to the first state and the default parameters.
    void Reset();
    void ShowRest();

    std::size_t StateIndex() const { return _state; }
    double& Parameter(std::size_t index) { return _parameters[index]; }

private:
    enum class Moment { FrameStart, Stop };

    const AnimatorState& State() const { return _controller.States()[_state].second; }
    bool Loops() const;
    double PassesPerSecond() const;
    double NextStop() const;

    void Play(double seconds);
    void TryTransition(Moment moment);
    bool Allows(const AnimatorTransition& transition, Moment moment) const;
    void Enter(std::size_t state, float fadeSeconds);
    void FireDueEvents();

    const AnimatorController& _controller;
    std::vector<double> _parameters;
    std::optional<Rig> _rig;
    /// For each state, one for each event of its clip.
    std::vector<std::vector<MethodCall>> _calls;

    std::size_t _state = 0;
    /// Of this pass, from 0 to 1.
    double _progress = 0;
    std::size_t _nextEvent = 0;
    double _fadeSeconds = 0;
    double _secondsInState = 0;
    /// The objects do not show this moment yet.
    bool _stale = true;
    bool _interrupted = false;
};

}  // namespace Engine
