#pragma once

#include <string>

#include "engine/core/Value.h"
#include "framework/start/InitializationResult.h"

namespace QuorvaneGames::DriftelModule {

/// What a provider converts a remote value to. JSON travels as text.
enum class ValueKind { Bool, Int32, Int64, Float, Double, Enumeration, Text };

/// A provider of remote settings.
class IRemoteSettingsService : public virtual Fenwark::IStartable {
public:
    /// The key's remote value, else its entry in `Driftel::DefaultRemoteVariables`, else none.
    /// Throws when the remote value is not of that kind or out of its range.
    virtual Engine::Value GetValue(ValueKind type, const std::string& key) = 0;
};

}  // namespace QuorvaneGames::DriftelModule
