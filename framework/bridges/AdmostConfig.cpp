/*
 * Binds the Admost settings to their asset names; the bridge loads this config when its hook runs
 * and again just before it starts the SDK.
 */
#include "framework/bridges/AdmostConfig.h"

#include "engine/assets/Fields.h"

namespace QuorvaneGames::Fenwark {

void AdmostConfig::Describe(Engine::Fields<AdmostConfig>& fields) {
    fields.Add("AutoInitialize", &AdmostConfig::AutoInitialize);
    fields.Add("IosAppId", &AdmostConfig::IosAppId);
    fields.Add("AndroidAppId", &AdmostConfig::AndroidAppId);
    fields.Add("IsHuaweiApp", &AdmostConfig::IsHuaweiApp);
    fields.Add("IsApiHttps", &AdmostConfig::IsApiHttps);
}

}  // namespace QuorvaneGames::Fenwark
