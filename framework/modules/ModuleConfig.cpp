/*
 * Describes the settings that have the same field names in every module, for a derived config to
 * include in its own description.
 */
#include "framework/modules/ModuleConfig.h"

#include "engine/assets/Fields.h"

namespace QuorvaneGames::Fenwark {

void ModuleConfig::Describe(Engine::Fields<ModuleConfig>& fields) {
    fields.Add("OverrideLogFlagsToAllOnDebugMode", &ModuleConfig::OverrideLogFlagsToAllOnDebugMode);
    fields.Add("AutoInitialize", &ModuleConfig::AutoInitialize);
}

}  // namespace QuorvaneGames::Fenwark
