/*
 * Writes 1 under a fixed preferences key whenever the channel in `_onPrivacyClosed` is raised; a
 * repeated event writes the same value again.
 */
#include "game/progression/publisher/PrivacyPolicyManager.h"

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Preferences.h"

namespace Tarnholt::Integration::PrivacyPolicy {

void PrivacyPolicyManager::Describe(Engine::Fields<PrivacyPolicyManager>& fields) {
    fields.Add("_onPrivacyClosed", &PrivacyPolicyManager::_onPrivacyClosed).Required();
}

void PrivacyPolicyManager::PrivacyPopUpDone() const {
    Engine::Slot<Engine::Preferences>().SetInt("PrivacyPolicy", 1);
}

}  // namespace Tarnholt::Integration::PrivacyPolicy
