#pragma once

#include "engine/core/Callback.h"

namespace Sdk {

/// The Facebook SDK: `Engine::Slot<IFacebook>()`.
class IFacebook {
public:
    virtual ~IFacebook() = default;

    /// Calls back on another thread when the attempt has ended; `IsInitialized` then tells how.
    virtual void Init(Engine::Action onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace Sdk
