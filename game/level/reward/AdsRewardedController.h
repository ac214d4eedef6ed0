#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// Shows a rewarded video for whoever asks on its channel. With none loaded, the request fails at once.
class AdsRewardedController : public Engine::Component {
public:
    static void Describe(Engine::Fields<AdsRewardedController>& fields);

    void OnRewardedSuccess() const { _onRewardedSuccess->RaiseEvent(); }

private:
    void OnEnable() override { Listen(_onRewardedRequested, &AdsRewardedController::OnRewardedCalled); }
    void OnRewardedCalled(const Engine::Action& onSuccesAction, const Engine::Action& onFailAction,
                          std::string_view tag) const;

    Engine::Ref<Channels::CompleteFailActionEventChannelSO> _onRewardedRequested;
    Engine::Ref<Channels::VoidEventChannelSO> _onRewardedSuccess;
};

}  // namespace Game
