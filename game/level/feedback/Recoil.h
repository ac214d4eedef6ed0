#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Tilts the camera and the gun while a shot is on, and lets them settle a moment after the last.
class Recoil : public Engine::Component {
public:
    static void Describe(Engine::Fields<Recoil>& fields);

    void SetRecoil(bool status);
    bool IsRecoiling() const { return _isRecoiling; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Kick();
    void Settle();

    Engine::Ref<Engine::SceneObject> _camera;
    Engine::Ref<Engine::SceneObject> _weapon;
    Engine::Quat _initialCameraRotation = Engine::kNoRotation;
    Engine::Quat _initialWeaponRotation = Engine::kNoRotation;
    /// Negative kicks upwards.
    float _maxRecoilAngleX = 10;
    float _maxRecoilAngleZ = 1;
    float _rotationSpeed = 5;
    bool _isRecoiling = false;
    float _recoilTimer = 0;
    float _recoilDuration = 0.2F;
};

}  // namespace Game
