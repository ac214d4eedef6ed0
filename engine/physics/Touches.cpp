/*
 * Turns the pairs noted during a check into enter, stay and exit calls by comparing two sorted
 * lists. Add fills the current list; Announce compares it with the previous one, then puts it in
 * that one's place. A pair not added again before the next Announce has therefore ended.
 */
#include "engine/physics/Touches.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Enough for a busy fight, so that its frames allocate nothing.
constexpr std::size_t kUsualPairs = 512;

}  // namespace

Touches::Touches(Tell tell) : _tell(tell) {
    _current.reserve(kUsualPairs);
    _previous.reserve(kUsualPairs);
}

void Touches::Add(Collider& a, Collider& b) {
    // Lower serial first, so that (7, 3) and (3, 7) give one key.
    if (a.Serial() > b.Serial()) return Add(b, a);
    _current.push_back({{a.Serial(), b.Serial()}, &a, &b});
}

void Touches::Announce(bool stepped) {
    // Brings duplicates side by side for unique, and the binary searches need the order too. The
    // previous list was sorted here a check ago.
    std::ranges::sort(_current, {}, &Pair::serials);
    _current.erase(std::ranges::unique(_current, {}, &Pair::serials).begin(), _current.end());
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.serials, {}, &Pair::serials);
    };

    for (const Pair& pair : _previous) {
        if (!holds(_current, pair)) Announce(pair, Change::Exit);
    }
    for (const Pair& pair : _current) {
        if (!holds(_previous, pair)) {
            Announce(pair, Change::Enter);
        } else if (stepped) {
            Announce(pair, Change::Stay);
        }
    }
    // Swapping keeps the capacity of both lists.
    _previous.swap(_current);
    _current.clear();
}

void Touches::Announce(const Pair& pair, Change change) const {
    // A pair with a destroyed or doomed collider is dropped without an exit.
    if (!pair.older || !pair.newer || pair.older->IsDoomed() || pair.newer->IsDoomed()) return;
    TellObject(*pair.older, change, *pair.newer);
    TellObject(*pair.newer, change, *pair.older);
}

void Touches::TellObject(Collider& own, Change change, Collider& other) const {
    // By index, and only those there now: a listener may add components.
    const auto& components = own.Owner().Components();
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (component.IsActiveAndEnabled()) Guarded([&] { _tell(component, change, other); });
    }
}

}  // namespace Engine
