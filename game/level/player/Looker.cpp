/*
 * Turns the body by yaw and the camera by pitch, each frame after `LookAtTarget()` or in one step
 * through `LookAtTargetDirectly()`. The resulting angles are also written to `MouseLook`, which
 * would otherwise bring back the old view at its next drag.
 */
#include "game/level/player/Looker.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "game/level/player/MouseLook.h"
#include "game/shared/Rotations.h"

namespace Game {

void Looker::Describe(Engine::Fields<Looker>& fields) {
    fields.Add("_lookingSpeed", &Looker::_lookingSpeed);
    fields.Add("_degreeToCompletion", &Looker::_degreeToCompletion);
    fields.Add("_looker", &Looker::_looker).Required();
    fields.Add("_cameraParent", &Looker::_cameraParent).Required();
    fields.Add("_playerCenter", &Looker::_playerCenter);
}

void Looker::LookAtTarget(const Engine::Ref<Engine::SceneObject>& target) {
    if (!target) return;
    _target = target;
    // Reset here, so that the result of an earlier turn is not taken for this one.
    _isLookingComplete = false;
    _looking = true;
}

void Looker::LookAtTargetDirectly(const Engine::Ref<Engine::SceneObject>& target, bool alsoLookWithCamRotation) {
    if (!target) return;
    _target = target;
    Look(true, alsoLookWithCamRotation);
    // Also ends a gradual turn that was under way.
    StopLooking();
}

void Looker::StopLooking() {
    _isLookingComplete = true;
    _looking = false;
}

void Looker::Look(bool directlyLook, bool alsoLookWithCamRotation) {
    UpdateTargetRot();
    // At a speed of 3 and a frame of 1/30 s the share is 0.1: a tenth of the remaining turn, so
    // the motion slows near the target.
    const float share = directlyLook ? 1 : Engine::Time::Delta() * _lookingSpeed;
    const Engine::Ref<MouseLook> look = _looker->GetComponent<MouseLook>();
    _looker->SetRotation(Nlerp(_looker->Rotation(), _targetRot, share));
    look->posX = _looker->EulerAngles().y;
    if (!alsoLookWithCamRotation) return;

    const Engine::Quat tilt = Nlerp(_cameraParent->LocalRotation(), _camTargetRot, share);
    // Kept signed, because `MouseLook` limits it against signed bounds: 350 becomes -10.
    look->posY = MouseLook::GetEulerAngle(Engine::ToEuler(tilt).x);
    _cameraParent->SetLocalEulerAngles({look->posY, 0, 0});
    look->WeaponTransform()->SetLocalEulerAngles({look->posY, 0, 0});
}

// Only the yaw decides; the pitch may still be on its way. The difference is taken around the
// circle, so 359 and 1 are 2 degrees apart.
void Looker::CompletionCheck() {
    const float left = Engine::DeltaAngle(_looker->EulerAngles().y, Engine::ToEuler(_targetRot).y);
    _isLookingComplete = std::abs(left) <= _degreeToCompletion;
}

void Looker::OnUpdate() {
    // The target goes with its level.
    if (!_looking || !_target) return;
    Look(false, true);
    CompletionCheck();
}

void Looker::UpdateTargetRot() {
    const Engine::Vec3 target = _target->Position();
    _targetRot = Engine::AngleAxis(YawOf(target - _looker->Position()), Engine::kUp);
    // The pitch is measured from the camera, not from the body's origin, and rebuilt about one
    // axis so that no yaw enters the tilt.
    const float pitch = Engine::ToEuler(Engine::LookRotation(target - _cameraParent->Position())).x;
    _camTargetRot = Engine::AngleAxis(pitch, Engine::kRight);
}

}  // namespace Game
