#pragma once

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Tarnholt::Integration::PrivacyPolicy {

/// Notes in the preferences that the prompt has been closed.
class PrivacyPolicyManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<PrivacyPolicyManager>& fields);

private:
    void OnEnable() override { Listen(_onPrivacyClosed, &PrivacyPolicyManager::PrivacyPopUpDone); }
    void PrivacyPopUpDone() const;

    Engine::Ref<Channels::VoidEventChannelSO> _onPrivacyClosed;
};

}  // namespace Tarnholt::Integration::PrivacyPolicy
