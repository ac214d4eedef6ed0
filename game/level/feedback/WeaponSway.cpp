/*
 * Eases the weapon each frame towards a tilt taken from the joystick, starting from its present
 * local rotation.
 */
#include "game/level/feedback/WeaponSway.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Joystick.h"

namespace Game {

void WeaponSway::Describe(Engine::Fields<WeaponSway>& fields) {
    fields.Add("joystick", &WeaponSway::_joystick).Required();
    fields.Add("weaponTransform", &WeaponSway::_weaponTransform).Required();
    fields.Add("slerpSpeed", &WeaponSway::_slerpSpeed);
    fields.Add("intensity", &WeaponSway::_intensity);
}

void WeaponSway::OnUpdate() {
    // With an intensity of 4 and the stick at 0.5 vertically, the pitch is -2 degrees. A centred
    // stick gives no rotation, which brings the weapon back.
    const Engine::Quat target = Engine::AngleAxis(-_joystick->Vertical() * _intensity, Engine::kRight) *
                                Engine::AngleAxis(_joystick->Horizontal() * _intensity, Engine::kUp);
    _weaponTransform->SetLocalRotation(
        Engine::Slerp(_weaponTransform->LocalRotation(), target, _slerpSpeed * Engine::Time::Delta()));
}

}  // namespace Game
