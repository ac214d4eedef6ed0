/*
 * Holds callbacks until the signal is raised, calls each once, and calls later subscribers
 * straight away.
 */
#include "framework/events/OneTimeEvent.h"

#include <algorithm>

namespace Utilities {

void OneTimeEvent::Subscribe(const Engine::Action& callback) {
    if (std::ranges::find(_known, callback) != _known.end()) return;
    if (_set) return callback();
    _known.push_back(callback);
    _waiting.push_back(callback);
}

void OneTimeEvent::Unsubscribe(const Engine::Action& callback) {
    std::erase(_waiting, callback);
}

void OneTimeEvent::Raise() {
    _set = true;
    // Goes through a copy, since Unsubscribe and the callbacks themselves may change the waiting
    // list.
    for (const Engine::Action& callback : std::vector(_waiting)) {
        Unsubscribe(callback);
        callback();
    }
}

}  // namespace Utilities
