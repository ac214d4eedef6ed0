#pragma once

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Tarnholt::Integration::PrivacyPolicy {

/// The close button's side of the consent prompt. It sits on the object of the prompt's view.
class PrivacyPolicyUI : public Engine::Component {
public:
    static void Describe(Engine::Fields<PrivacyPolicyUI>& fields);

    /// Acts once.
    void OnClose();

private:
    Engine::Ref<Channels::VoidEventChannelSO> _onPrivacyClosed;
    bool _isDone = false;
};

}  // namespace Tarnholt::Integration::PrivacyPolicy
