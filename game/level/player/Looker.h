#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Turns the player's body, and the camera with it, towards a target: at once or over time. An empty target is ignored.
class Looker : public Engine::Component {
public:
    static void Describe(Engine::Fields<Looker>& fields);

    /// The turn goes on, complete or not, until `StopLooking`.
    void LookAtTarget(const Engine::Ref<Engine::SceneObject>& target);
    /// Straight ahead.
    void LookAtCenter() { LookAtTarget(_playerCenter); }
    void LookAtTargetDirectly(const Engine::Ref<Engine::SceneObject>& target, bool alsoLookWithCamRotation);
    void StopLooking();
    void SetupTarget(const Engine::Ref<Engine::SceneObject>& target) { _target = target; }

    /// One step of the turn, or all of it.
    void Look(bool directlyLook, bool alsoLookWithCamRotation);
    void CompletionCheck();
    bool IsLookingComplete() const { return _isLookingComplete; }

private:
    void OnUpdate() override;
    void UpdateTargetRot();

    float _lookingSpeed = 3;
    float _degreeToCompletion = 2;
    /// The body, which carries the `MouseLook`.
    Engine::Ref<Engine::SceneObject> _looker;
    Engine::Ref<Engine::SceneObject> _cameraParent;
    Engine::Ref<Engine::SceneObject> _playerCenter;
    Engine::Ref<Engine::SceneObject> _target;
    bool _looking = false;
    Engine::Quat _targetRot = Engine::kNoRotation;
    Engine::Quat _camTargetRot = Engine::kNoRotation;
    bool _isLookingComplete = false;
};

}  // namespace Game
