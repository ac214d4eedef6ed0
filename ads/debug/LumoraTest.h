#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace QuorvaneGames::LumoraModule {

/// A panel for trying ads by hand. Each button is usable only while its action makes sense.
class LumoraTest final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LumoraTest>& fields);

    Engine::Ref<Engine::Button> LoadBannerButton;
    Engine::Ref<Engine::Button> ShowBannerButton;
    Engine::Ref<Engine::Button> HideBannerButton;
    Engine::Ref<Engine::Button> DestroyBannerButton;
    Engine::Ref<Engine::Button> LoadInterstitialButton;
    Engine::Ref<Engine::Button> ShowInterstitialButton;
    Engine::Ref<Engine::Button> LoadRewardedButton;
    Engine::Ref<Engine::Button> ShowRewardedButton;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

/// Shows and hides that panel's buttons.
class LumoraTestButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<LumoraTestButton>& fields);

    void ButtonsToggle() const { buttons->SetActive(!buttons->ActiveSelf()); }

    Engine::Ref<Engine::SceneObject> buttons;
};

}  // namespace QuorvaneGames::LumoraModule
