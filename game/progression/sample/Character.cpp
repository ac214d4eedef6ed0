#include "game/progression/sample/Character.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Input.h"
#include "game/progression/sample/characterMovement.h"
#include "game/shared/Instances.h"

namespace Game {

void Character::Describe(Engine::Fields<Character>& fields) {
    fields.Add("charaMovement", &Character::charaMovement);
    fields.Add("voiceOverAudioSource", &Character::voiceOverAudioSource);
}

Engine::Ref<Character> Character::instance() {
    return InstanceOf<Character>();
}

void Character::OnCreate() {
    ClaimInstance(*this, Duplicate::DestroysItsObject);
}

void Character::OnStart() {
    StartRoutine(LockCursor());
    if (const auto own = GetComponent<characterMovement>()) charaMovement = own;
}

void Character::OnPhysicsStep() {
    if (charaMovement) charaMovement->charaGeneralMovementController();
}

Engine::Routine Character::LockCursor() {
    // A cursor locked in the frame that the window opens may not be held by it: release it first, then lock it.
    Engine::Input& input = Engine::Slot<Engine::Input>();
    co_await Engine::EndOfFrame();
    input.cursorLocked = false;
    input.cursorVisible = true;
    co_await Engine::EndOfFrame();
    input.cursorLocked = true;
    input.cursorVisible = false;
}

}  // namespace Game
