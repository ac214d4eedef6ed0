#pragma once

#include "engine/assets/Asset.h"
#include "framework/logging/LogFlags.h"

namespace QuorvaneGames::Fenwark {

/// The settings asset of a module, at Config/<TypeName>.json.
///
/// `Enabled` and `LogFlags` are left for the derived class to describe, since their remote keys are its own:
///
///     fields.Base<ModuleConfig>();
///     fields.Add("Enabled", &OssowayConfig::Enabled).With(RemoteSettingAttribute{"analyticsEnabled"});
///     fields.Add("LogFlags", &OssowayConfig::LogFlags);
class ModuleConfig : public Engine::Asset {
public:
    static void Describe(Engine::Fields<ModuleConfig>& fields);

    /// Offline, such a module fails at once and starts again when the connection returns.
    virtual bool InternetRequired() const = 0;

    bool OverrideLogFlagsToAllOnDebugMode = true;
    /// The module's load-time hook starts it, without waiting for the boot chain.
    bool AutoInitialize = false;
    bool Enabled = true;
    QuorvaneGames::Utilities::LogFlags LogFlags = QuorvaneGames::Utilities::LogFlags::Error;
};

}  // namespace QuorvaneGames::Fenwark
