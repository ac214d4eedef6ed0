/*
 * Turns the door a little each frame towards its shut or open angles, while trigger events decide
 * whether the E key and the label respond. OnStart works out both angles, taking the placed pose
 * as shut.
 */
#include "game/progression/sample/Door.h"

#include "engine/assets/Fields.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/ui/text/Text.h"
#include "game/shared/Tags.h"

namespace Game {

void Door::Describe(Engine::Fields<Door>& fields) {
    fields.Add("trig", &Door::trig);
    fields.Add("open", &Door::open);
    fields.Add("smooth", &Door::smooth);
    fields.Add("DoorOpenAngle", &Door::DoorOpenAngle);
    fields.Add("txt", &Door::txt);
}

void Door::OnStart() {
    defaulRot = Owner().LocalEulerAngles();
    openRot = defaulRot + Engine::Vec3(0, DoorOpenAngle, 0);
}

void Door::OnUpdate() {
    const Engine::Vec3& aim = open ? openRot : defaulRot;
    // With `smooth` at 2, a frame of 0.02 s covers 0.04 of the angle still left, so the swing
    // slows towards its end.
    const float share = Engine::Time::Delta() * smooth;
    Owner().SetLocalRotation(Engine::Slerp(Owner().LocalRotation(), Engine::FromEuler(aim), share));
    // The swing comes before this test so that it carries on after the player has left.
    if (!trig) return;
    if (Engine::Slot<Engine::Input>().WasPressed(Engine::Key::E)) open = !open;
    if (txt) txt->SetText(open ? "Close E" : "Open E");
}

void Door::OnTriggerEnter(Engine::Collider& other) {
    if (other.Owner().HasTag(Tags::kPlayer)) trig = true;
}

void Door::OnTriggerExit(Engine::Collider& other) {
    if (!other.Owner().HasTag(Tags::kPlayer)) return;
    trig = false;
    if (txt) txt->SetText(" ");
}

}  // namespace Game
