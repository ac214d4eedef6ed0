#pragma once

#include <optional>

#include "game/shared/Instances.h"
#include "game/shared/channels/Channels.h"

namespace Game {

class Level;
class LevelRun;

/// Lets the player aim by dragging, within a window around the stage's look-at point.
class MouseLook : public Engine::Component {
public:
    static void Describe(Engine::Fields<MouseLook>& fields);
    static Engine::Ref<MouseLook> Instance() { return InstanceOf<MouseLook>(); }

    /// An angle of 0..360 as one of -180..180.
    static float GetEulerAngle(float angle);

    /// Follows the first finger for one frame.
    void SwerveControl();
    /// Turns the view by the finger's last movement.
    void JoystickControl();
    void SetPositionsFromValues() const;
    /// Reads `posX` and `posY` back from the body and the camera.
    void GetAndSetPositionValues();
    /// Both parts go to the yaw, and show with the next drag.
    void AddRecoil(float x, float y) { posX += x + y; }
    void FindObjects(Engine::Ref<Level> levelManager) { _levelManager = levelManager; }

    Engine::Ref<Engine::SceneObject> WeaponTransform() const { return _weaponTransform; }
    float EyeHeight() const { return cameraParent->Position().y - Owner().Position().y; }
    float Sensitivity() const { return _sensitivity; }

    Engine::Ref<Engine::SceneObject> cameraParent;
    // The greatest and the least pitch. A positive pitch looks down.
    float lookRangeUp = 0;
    float lookRangeDown = 0;
    /// To either side.
    float lookRangeLeftRight = 0;
    /// The yaw.
    float posX = 0;
    /// The pitch.
    float posY = 0;

private:
    void OnCreate() override { ClaimInstance(*this, Duplicate::TakesOver); }
    void OnEnable() override { Listen(_onSensitivityUpdated, &MouseLook::OnSensitivityUpdated); }
    void OnStart() override;
    void OnUpdate() override;
    void OnSensitivityUpdated(float sensitivity) { _sensitivity = sensitivity; }
    bool MayLook() const;

    Engine::Ref<Engine::SceneObject> _characterBody;
    Engine::Ref<Engine::SceneObject> _weaponTransform;
    float _sensitivity = 0;
    Engine::Ref<LevelRun> _gameManager;
    Engine::Ref<Level> _levelManager;
    /// Where the finger was at the last step; none while it is not being followed.
    std::optional<Engine::Vec2> _startedPos;
    /// How far it has moved since, in pixels.
    Engine::Vec2 _value{0};
    Engine::Ref<Channels::FloatEventChannelSO> _onSensitivityUpdated;
    Engine::Ref<Channels::FloatReturnEventChannelSO> _onSensitivityRequest;
};

}  // namespace Game
