/*
 * Turns the camera and the weapon towards a tilted target while the recoil flag is set, and back
 * to the rotations saved in OnStart once it is clear. A frame runs either the kick or the
 * settling. The flag is set from outside through SetRecoil, and cleared there or by the kick
 * itself on arrival.
 */
#include "game/level/feedback/Recoil.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/shared/Rotations.h"

namespace Game {
namespace {

constexpr float kSettleSpeedFactor = 5;
constexpr float kReachedDegrees = 0.1F;
/// Rotations whose dot product is above this count as the same.
constexpr float kSameRotation = 0.999999F;

void TurnTowards(Engine::SceneObject& object, const Engine::Quat& rotation, float speed) {
    // The step is a share of the turn still left, so it slows as it nears: speed 5 over a 0.02 s
    // frame gives a share of 0.1.
    object.SetLocalRotation(Nlerp(object.LocalRotation(), rotation, speed * Engine::Time::Delta()));
}

bool HasReached(const Engine::SceneObject& object, const Engine::Quat& rotation) {
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return std::abs(glm::dot(object.LocalRotation(), rotation)) > kSameRotation ||
           Engine::AngleBetween(object.LocalRotation(), rotation) < kReachedDegrees;
}

}  // namespace

void Recoil::Describe(Engine::Fields<Recoil>& fields) {
    fields.Add("_camera", &Recoil::_camera).Required();
    fields.Add("_weapon", &Recoil::_weapon).Required();
    fields.Add("maxRecoilAngleX", &Recoil::_maxRecoilAngleX);
    fields.Add("maxRecoilAngleZ", &Recoil::_maxRecoilAngleZ);
    fields.Add("rotationSpeed", &Recoil::_rotationSpeed);
    fields.Add("recoilDuration", &Recoil::_recoilDuration);
}

void Recoil::SetRecoil(bool status) {
    _isRecoiling = status;
    // Clearing the flag leaves the timer running, so repeated calls with false do not hold off the
    // settling.
    if (status) _recoilTimer = 0;
}

void Recoil::OnStart() {
    _initialCameraRotation = _camera->LocalRotation();
    _initialWeaponRotation = _weapon->LocalRotation();
}

void Recoil::OnUpdate() {
    if (_isRecoiling) {
        Kick();
    } else {
        Settle();
    }
}

void Recoil::Kick() {
    // The roll is drawn anew each frame, so the target shakes sideways while its pitch stays
    // fixed.
    const float roll = Engine::RandomRange(-_maxRecoilAngleZ, _maxRecoilAngleZ);
    const Engine::Quat target = Engine::FromEuler({_maxRecoilAngleX, 0, roll});
    TurnTowards(*_camera, target, _rotationSpeed);
    TurnTowards(*_weapon, target, _rotationSpeed);
    if (HasReached(*_camera, target) || HasReached(*_weapon, target)) _isRecoiling = false;
}

void Recoil::Settle() {
    _recoilTimer += Engine::Time::Delta();
    if (_recoilTimer < _recoilDuration) return;
    TurnTowards(*_camera, _initialCameraRotation, _rotationSpeed * kSettleSpeedFactor);
    TurnTowards(*_weapon, _initialWeaponRotation, _rotationSpeed * kSettleSpeedFactor);
}

}  // namespace Game
