#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// Shows a web page, a store page or a packaged file outside the game: `Slot<AddressOpener>()`.
class AddressOpener {
public:
    /// Hands an address on and says whether that worked.
    using Handler = Callback<bool(const std::string&)>;

    /// Without a handler, addresses are only recorded.
    explicit AddressOpener(Handler handler = {}) : _handler(std::move(handler)) {}
    /// The system's own handler. No shell sees the address.
    static bool OpenWithSystem(const std::string& address);

    /// False, after a warning, when the address is of no kind that the game opens or the system does not take it.
    bool Open(std::string_view address);
    /// Every address opened since the launch.
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    Handler _handler;
    std::vector<std::string> _opened;
};

}  // namespace Engine
