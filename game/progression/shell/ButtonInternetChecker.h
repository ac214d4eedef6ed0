#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace Game {

/// Greys out the button on its object while the device has no network.
class ButtonInternetChecker : public Engine::Component {
private:
    void OnEnable() override;
    void OnUpdate() override;
    void Check(const Engine::Reader& reader) override;

    Engine::Ref<Engine::Button> _button;
};

}  // namespace Game
