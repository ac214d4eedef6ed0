#pragma once

#include "engine/core/Runtime.h"
#include "framework/start/StartResult.h"

namespace QuorvaneGames::Fenwark {

/// One plain object per type, made on first use. T is the derived class, with a public default constructor.
template <class T>
class Singleton {
public:
    static T& Instance() { return Engine::Slot<T>(); }
};

/// A singleton with a start result, and no guard around its start.
template <class T>
class AsyncSingleton : public StartResult, public Singleton<T> {
public:
    /// Any result has been reported.
    bool IsReady() const { return HasReported(); }
    InitializationResult State() const { return StartResult::State().Value(); }

    /// Every call runs the start again; only the first report counts.
    void Initialize() { OnInitialize({this, &AsyncSingleton::SetState}); }

protected:
    /// The start itself. It ends by calling `setResult`, now or later.
    virtual void OnInitialize(ResultCallback setResult) = 0;
};

}  // namespace QuorvaneGames::Fenwark
