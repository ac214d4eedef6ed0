/*
 * Eases position and rotation towards the target by the same share, and stays put without one.
 */
#include "game/progression/sample/AP_Cam_Follow.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

namespace Game {

void AP_Cam_Follow::Describe(Engine::Fields<AP_Cam_Follow>& fields) {
    fields.Add("target", &AP_Cam_Follow::target);
    fields.Add("rotationDamping", &AP_Cam_Follow::rotationDamping);
}

void AP_Cam_Follow::OnLateUpdate() {
    if (!target) return;
    // At 15, a frame of 0.02 s covers 0.3 of the gap; 0.1 s gives 1.5, capped at 1.
    const float share = Engine::Clamp01(Engine::Time::Delta() * rotationDamping);
    Owner().SetPosition(Engine::Lerp(Owner().Position(), target->Position(), share));
    Owner().SetRotation(Engine::Slerp(Owner().Rotation(), target->Rotation(), share));
}

}  // namespace Game
