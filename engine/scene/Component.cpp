/*
 * Turns changes of a component's state into callbacks: `Synchronize` compares what should run with
 * `_running` and calls only what differs.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scenes.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) Synchronize();
}

void Component::Destroy() {
    if (!std::exchange(_doomed, true)) Slot<Scenes>()._doomedComponents.emplace_back(this);
}

void Component::StopAllRoutines() const {
    Slot<Scheduler>().StopAll(*this);
}

Handle Component::Activity() const {
    return _owner->Activity();
}

void Component::Synchronize() {
    if (!_built) return;
    if (_owner->IsActive() && !_destroyed && !std::exchange(_created, true)) Guarded([this] { OnCreate(); });

    // Worked out after `OnCreate`, which may itself disable the component or deactivate the
    // object; `OnEnable` then does not run, nor does an `OnDisable` without it.
    const bool shouldRun = _owner->IsActive() && _enabled && !_destroyed;
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Slot<Scenes>().OnComponentEnabled(*this);
        Guarded([this] { OnEnable(); });
    } else {
        _subscriptions.clear();
        Guarded([this] { OnDisable(); });
    }
}

}  // namespace Engine
