#pragma once

#include <vector>

#include "engine/core/Callback.h"

namespace Utilities {

/// A latched signal: once it has been raised, a new subscriber is called at once.
class OneTimeEvent {
public:
    /// A callback that has ever waited here is ignored for good, also after `Unsubscribe` or `Reset`.
    void Subscribe(const Engine::Action& callback);
    void Unsubscribe(const Engine::Action& callback);
    void Raise();
    /// New callbacks wait for the next `Raise` again.
    void Reset() { _set = false; }

private:
    std::vector<Engine::Action> _waiting;
    std::vector<Engine::Action> _known;
    bool _set = false;
};

}  // namespace Utilities
