#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Codec.h"
#include "engine/core/Pending.h"
#include "engine/core/Runtime.h"
#include "engine/core/Value.h"
#include "sdk/standin/Settings.h"

namespace Sdk {

/// How a vendor's task fails.
class SdkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The base of every vendor SDK's stand-in: its section of sdk.json, its lines in the journal, and its late answers.
/// docs/sdk.md describes the settings. Any thread may call it, but for `IsOnline`.
///
///     void FacebookStandIn::Init(Engine::Action onComplete) {
///         Record("Init");
///         Answer("Init", [this, onComplete](bool succeeded) { _initialized = succeeded; onComplete(); });
///     }
class StandIn {
protected:
    /// `name` is its member of sdk.json, and its name in the journal.
    explicit StandIn(std::string name) : _name(std::move(name)) {}

    /// Writes a received call to the journal.
    void Record(std::string_view call, Engine::ValueMap arguments = {}) const;
    /// What to record in the place of a secret.
    static Engine::Value Masked(std::string_view secret);

    /// Its section of the settings, as K describes it: `StandInKeys` or a record derived from it.
    template <class K>
    K Keys() const {
        return Engine::Slot<Settings>().Read<K>(_name);
    }
    /// The settings tell this call to fail.
    bool Fails(std::string_view call) const;
    /// The device has a connection. Main thread only.
    static bool IsOnline();

    /// Calls back on the worker thread after the call's delay; never, when the settings silence the call.
    void Answer(std::string_view call, Engine::Callback<void(bool succeeded)> answer) const;
    /// The same as a task, which fails with an `SdkError`. `onSuccess` runs first, on the worker thread, and may throw.
    Engine::Pending<> Task(std::string_view call, Engine::Action onSuccess = nullptr) const;

private:
    std::string Place(std::string_view key) const;
    static bool IsListed(const std::vector<std::string>& calls, std::string_view call);

    std::string _name;
};

}  // namespace Sdk
