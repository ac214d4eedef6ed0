/*
 * Declares the few calls of Firebase's core that the program depends on, apart from any
 * implementation.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Pending.h"

namespace Sdk {

enum class DependencyStatus : std::uint8_t { Available, Missing, Outdated, Disabled };

struct FirebaseApp {
    std::string name;
};

/// Firebase's core and its crash reporter: `Engine::Slot<IFirebase>()`.
class IFirebase {
public:
    virtual ~IFirebase() = default;

    // Can end badly in two ways, and a caller must handle both: with a status other than
    // `Available`, or with a failed `Pending`.
    virtual Engine::Pending<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual const FirebaseApp& DefaultInstance() = 0;
    virtual void SetCrashlyticsUserId(const std::string& userId) = 0;
};

}  // namespace Sdk
