/*
 * Carries animator parameters down to the Animator on the same object, and animation events up to
 * the current WeaponManager. The manager is looked up anew at each event, so no link to it is kept
 * here.
 */
#include "game/level/gun/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "game/level/gun/WeaponManager.h"
#include "game/shared/Checks.h"

namespace Game {
namespace {

// Takes a pointer to a member function, so that each event only names the step to run. With no
// manager about, the event does nothing.
void Relay(void (WeaponManager::*step)()) {
    if (const auto gun = WeaponManager::Instance()) (*gun.*step)();
}

}  // namespace

void AnimationController::Describe(Engine::Fields<AnimationController>& fields) {
    fields.Method("EndFire", &AnimationController::EndFire);
    fields.Method("EndReload", &AnimationController::EndReload);
    fields.Method("ShotgunReload", &AnimationController::ShotgunReload);
    fields.Method("RevolverReload", &AnimationController::RevolverReload);
    fields.Method("WeaponDown", &AnimationController::WeaponDown);
    fields.Method("SetAvailability", &AnimationController::SetAvailability);
}

void AnimationController::SetBool(std::string_view animationID, bool animationBool) const {
    _animator->SetBool(animationID, animationBool);
}

void AnimationController::SetTrigger(std::string_view animationID) const {
    _animator->SetTrigger(animationID);
}

void AnimationController::EndFire() const {
    Relay(&WeaponManager::EndFire);
}

void AnimationController::EndReload() const {
    Relay(&WeaponManager::EndReload);
}

void AnimationController::ShotgunReload() const {
    Relay(&WeaponManager::ShotgunReload);
}

void AnimationController::RevolverReload() const {
    Relay(&WeaponManager::RevolverReload);
}

void AnimationController::WeaponDown() const {
    Relay(&WeaponManager::WeaponDown);
}

void AnimationController::SetAvailability(int index) const {
    // WeaponManager::Inputs reads this flag every frame and ends the firing while it is false.
    if (const auto gun = WeaponManager::Instance()) gun->weaponAvailability = index != 0;
}

void AnimationController::OnBuilt() {
    // Fetched once and then used untested by SetBool and SetTrigger, which is why Check asks for
    // an Animator on this object.
    _animator = GetComponent<Engine::Animator>();
}

void AnimationController::Check(const Engine::Reader& reader) {
    Checks::Needs<Engine::Animator>(Owner(), reader);
}

}  // namespace Game
