#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Pending.h"

namespace Sdk {

enum class ServicesState : std::uint8_t { Uninitialized, Initializing, Initialized };

struct InitializationOptions {
    std::string environmentName;
};

/// The gaming services: `Engine::Slot<IGamingServices>()`.
class IGamingServices {
public:
    virtual ~IGamingServices() = default;

    /// Ends when the attempt has; `State` then tells how.
    virtual Engine::Pending<> InitializeAsync(const InitializationOptions& options) = 0;
    virtual ServicesState State() const = 0;
    virtual void SetExternalUserId(const std::string& userId) = 0;
};

}  // namespace Sdk
