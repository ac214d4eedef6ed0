#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Tarnholt::Managers {

/// Shows an interstitial on request, if one is ready; the ad keeps its own pause between two. Whoever asked learns how
/// it went from the ad's own events.
class InterstitialAdController : public Engine::Component {
public:
    static void Describe(Engine::Fields<InterstitialAdController>& fields);

private:
    void OnEnable() override { Listen(_triggerInterstitial, &InterstitialAdController::TriggerInterstitial); }
    void TriggerInterstitial(std::string_view tag) const;

    Engine::Ref<Channels::StringEventChannelSO> _triggerInterstitial;
};

}  // namespace Tarnholt::Managers
