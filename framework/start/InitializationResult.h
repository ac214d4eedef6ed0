#pragma once

#include <cstdint>

#include "engine/core/Callback.h"

namespace QuorvaneGames::Fenwark {

enum class InitializationResult : std::int32_t { Initialized, FailedToInitialize };

/// Takes a start result: what `WhenReady` calls back, and what a start calls to report.
using ResultCallback = Engine::Callback<void(InitializationResult)>;

/// Anything that has to start before it can be used.
class IAsyncInitialize {
public:
    virtual ~IAsyncInitialize() = default;

    /// Calls back once with the start result, whatever it is; at once when it is already known.
    virtual void WhenReady(ResultCallback callback) = 0;
};

/// What someone else can start. Derive a back-end's interface from it with `public virtual`: the `Service` base of the
/// back-end then supplies all three operations.
class IStartable : public virtual IAsyncInitialize {
public:
    virtual void Initialize() = 0;
    /// It has reported `Initialized`.
    virtual bool Ready() const = 0;
};

}  // namespace QuorvaneGames::Fenwark
