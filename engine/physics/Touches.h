#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// The pairs of colliders that touch, kept from one check to the next to tell listeners what began, lasts and ended.
class Touches {
public:
    enum class Change { Enter, Stay, Exit };
    /// Tells one component, if it is a listener.
    using Tell = void (*)(Component& component, Change change, Collider& other);

    explicit Touches(Tell tell);

    /// Notes a pair for the current check, in any order and any number of times.
    void Add(Collider& a, Collider& b);
    /// Ends the check. Pairs that last are only announced after a step.
    void Announce(bool stepped);

private:
    struct Pair {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> older;
        Ref<Collider> newer;
    };

    void Announce(const Pair& pair, Change change) const;
    void TellObject(Collider& own, Change change, Collider& other) const;

    Tell _tell;
    std::vector<Pair> _current;
    std::vector<Pair> _previous;
};

}  // namespace Engine
