#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/DateTime.h"

namespace Engine {

enum class NetworkReachability : std::uint8_t {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

/// Whether the device has a network, going by its interfaces: `Slot<Reachability>()`. Main thread only.
class Reachability {
public:
    /// Cheap enough to read every frame: the interfaces are looked at once a second at most.
    NetworkReachability Current();
    bool IsReachable() { return Current() != NetworkReachability::NotReachable; }

    /// Gives this answer from now on, whatever the interfaces say.
    void Force(NetworkReachability state) { _forced = state; }

private:
    std::optional<NetworkReachability> _forced;
    NetworkReachability _seen = NetworkReachability::NotReachable;
    TimeSpan _nextLook{};
};

}  // namespace Engine
