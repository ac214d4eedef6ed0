#pragma once

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
class Image;
}

namespace Game {

/// Fades the screen out and in, on game time. A screen that has faded out swallows touches.
class FadeOutInManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<FadeOutInManager>& fields);

    /// Replaces a running fade, whose end is then never announced.
    void InitiateFade(bool fadeIn, float duration, Engine::Color desiredColor);

private:
    void OnEnable() override { Listen(_fadeOutInRequest, &FadeOutInManager::InitiateFade); }
    Engine::Routine Fade(bool fadeIn, float duration, Engine::Color desiredColor);

    Engine::Ref<Channels::FadeChannelSO> _fadeOutInRequest;
    Engine::Ref<Engine::Image> _imageComponent;
    Engine::Ref<Channels::VoidEventChannelSO> _onFadeInDone;
    Engine::Ref<Channels::VoidEventChannelSO> _onFadeOutDone;
    Engine::RoutineHandle _colorChangeRoutine;
};

}  // namespace Game
