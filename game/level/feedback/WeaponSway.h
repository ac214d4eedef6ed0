#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Joystick;
}

namespace Game {

/// Leans the gun the way that the finger is dragged.
class WeaponSway : public Engine::Component {
public:
    static void Describe(Engine::Fields<WeaponSway>& fields);

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Joystick> _joystick;
    Engine::Ref<Engine::SceneObject> _weaponTransform;
    float _slerpSpeed = 0;
    /// Degrees at the joystick's full lean.
    float _intensity = 0;
};

}  // namespace Game
