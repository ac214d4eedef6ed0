#pragma once

#include <array>
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

namespace Engine {

class VirtualClock;

/// The steps of a frame, in order.
enum class Phase {
    Platform,   ///< Window events, network transfers.
    Input,      ///< Touches and keys take their state for this frame.
    Interface,  ///< Presses, clicks and drags.
    Start,
    BeforePhysicsStep,  ///< This and the next run once for each 0.02 s of game time.
    PhysicsStep,
    AfterPhysics,  ///< Once a frame, however many steps ran.
    Update,
    Routines,
    Tweens,
    Agents,
    Animators,
    AfterAnimators,  ///< What adjusts the animated pose.
    LateUpdate,
    EndOfFrame,
    Destruction,
    Effects,  ///< Particles, sound and layout: what follows the scene and must also run without a picture.
    Draw,
};

/// Keeps the frame's time and runs its phases. An engine system subscribes to its phase when its slot is made.
class FrameLoop {
public:
    static constexpr int kDefaultFrameRate = 60;

    /// An exception that escapes a listener is logged, and the frame goes on with the next phase.
    Event<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// Reads the clock and runs one frame.
    void RunFrame();
    /// How long a frame lasts at the target frame rate.
    TimeSpan FramePeriod() const;

    /// What `Engine::Time` reads and writes.
    struct Times {
        double game = 0;
        double real = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        bool frozen = false;
        std::int64_t frame = 0;
        int targetFrameRate = kDefaultFrameRate;
    } times;

private:
    void AdvanceTime();
    void Run(Phase phase);

    std::array<Event<>, static_cast<std::size_t>(Phase::Draw) + 1> _phases;
    double _unsteppedTime = 0;
};

/// Moves a virtual clock on by so much and runs the running runtime's frame: how tests and playtests play.
void StepFrame(VirtualClock& clock, TimeSpan span);

}  // namespace Engine
