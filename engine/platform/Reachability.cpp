/*
 * Judges from the system's list of network interfaces whether the device has a network and of
 * which kind. `Current` gives a forced answer if there is one, and otherwise the last look, which
 * it renews through `LookAtInterfaces` when the interval has passed. No traffic is sent, so a
 * network without a way to the internet still counts as reachable.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

constexpr TimeSpan kLookInterval = std::chrono::seconds(1);

bool LeadsOut(const ifaddrs& interface) {
    constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
    // Masking in the loopback flag tests three things at once: up and running must be set and
    // loopback clear. An interface without an address has a null `ifa_addr`, so that is ruled out
    // before the family is read.
    if ((interface.ifa_flags & (kWorking | IFF_LOOPBACK)) != kWorking || !interface.ifa_addr) return false;
    if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
    // Every interface gives itself a link-local address, connected or not.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

// Goes by the usual Linux and Android names of modem interfaces, such as wwan0 or rmnet0. Any
// other name counts as a local network.
bool IsModem(std::string_view name) {
    return name.starts_with("ww") || name.starts_with("rmnet");
}

NetworkReachability LookAtInterfaces() {
    auto best = NetworkReachability::NotReachable;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return best;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (!LeadsOut(*interface)) continue;
        // Relies on the order of the enumerators: local network ranks above carrier data, and that
        // above none. With wlan0 and rmnet0 both up, the answer is the local network.
        best = std::max(best, IsModem(interface->ifa_name) ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                           : NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    return best;
}

}  // namespace

NetworkReachability Reachability::Current() {
    if (_forced) return *_forced;
    if (const TimeSpan now = Slot<Clock>().Monotonic(); now >= _nextLook) {
        _seen = LookAtInterfaces();
        // Counted from this look, not from when it was due, so a long gap between calls is
        // followed by one look and not several.
        _nextLook = now + kLookInterval;
    }
    return _seen;
}

}  // namespace Engine
