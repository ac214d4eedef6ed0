/*
 * Acts out a full-screen ad from showing to closing. Run pauses the game, sends the first notices
 * and counts down; Close may cut in at any time and hands over to Dismiss, which ends the pause.
 */
#include "sdk/applovin/FullScreenPlaceholder.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Pending.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Worker.h"
#include "engine/scene/Application.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Sdk {

using Kind = MaxAdNotice::Kind;

void FullScreenPlaceholder::Describe(Engine::Fields<FullScreenPlaceholder>& fields) {
    fields.Base<AdPlaceholder>();
    fields.Add("_countdown", &FullScreenPlaceholder::_countdown).Required();
    fields.Add("_progress", &FullScreenPlaceholder::_progress).Required();
    fields.Add("_whileCounting", &FullScreenPlaceholder::_whileCounting).Required();
    fields.Add("_whenFinished", &FullScreenPlaceholder::_whenFinished).Required();
    fields.Method("Close", &FullScreenPlaceholder::Close);
}

void FullScreenPlaceholder::Close() {
    // A second tap must not start Dismiss twice, or the pause would be ended twice.
    if (std::exchange(_closed, true)) return;
    // Stops the countdown, so a video closed early gives no reward. It has to come before Dismiss
    // starts, or it would stop that too.
    StopAllRoutines();
    StartRoutine(Dismiss());
}

Engine::Routine FullScreenPlaceholder::Run() {
    Engine::Slot<Engine::Application>().BeginPause();
    _unit->Notify(Kind::Displayed);
    _unit->Notify(Kind::RevenuePaid);
    co_await CountDown();

    _finished = true;
    _whileCounting->SetActive(false);
    _whenFinished->SetActive(true);
    if (_unit->Format() == MaxAdFormat::Rewarded) _unit->Notify(Kind::RewardReceived);
}

Engine::Routine FullScreenPlaceholder::CountDown() {
    const double length = _unit->Behavior().countdown;
    // Counts in real time, since the game is paused. With a length of 5 and 4.2 left, the label
    // shows 5 and the bar is filled to 0.16. A length of 0 skips the loop, and with it the
    // division.
    for (double left = length; left > 0; left -= Engine::Time::RealDelta()) {
        _countdown->SetNumber(std::llround(std::ceil(left)));
        _progress->SetFillAmount(static_cast<float>(1 - left / length));
        co_await Engine::NextFrame();
    }
    _progress->SetFillAmount(1);
}

/// The game stays paused until it has handled the closing notice, which it does in the frame after the delivery.
Engine::Routine FullScreenPlaceholder::Dismiss() {
    _unit->Notify(Kind::Hidden);
    const Engine::Pending<> delivered;
    Engine::Slot<Engine::Worker>().After(0, [delivered] { delivered.Resolve(); });
    co_await delivered;
    co_await Engine::NextFrame();
    Owner().Destroy();
    Engine::Slot<Engine::Application>().EndPause();
}

}  // namespace Sdk
