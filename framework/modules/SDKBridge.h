#pragma once

#include "framework/modules/GuardedStart.h"
#include "framework/start/Singleton.h"

namespace QuorvaneGames::Fenwark {

/// All of `SDKBridge` that does not depend on its type.
class SDKBridgeBase : public GuardedStart {
public:
    Fenwark::InitializationResult InitializationResult() const { return State().Value(); }

private:
    bool NeedsInternet() const final { return true; }
    LogFlags InitialLogFlags() const final { return LogFlags::All; }
    void LogCompletion(Fenwark::InitializationResult result) final;
};

/// Starts one vendor SDK that several modules share. Offline it fails, and starts again when the connection returns.
template <class TSDKBridge>
class SDKBridge : public SDKBridgeBase, public Singleton<TSDKBridge> {};

}  // namespace QuorvaneGames::Fenwark
