/*
 * Moves the armory's card strip and keeps the selected gun and the arrows in step with its target
 * card. Each move runs the base class first, then `OnNumSet` passes the new position to the weapon
 * list. `OnUpdate` carries out the glide that `MoveToTargetIndex` starts.
 */
#include "game/progression/armory/ScrollSnap.h"

#include "engine/assets/Fields.h"
#include "game/progression/armory/UpgradePanelWeaponListManager.h"

namespace Game {
namespace {

constexpr float kMoveSpeed = 8;
constexpr float kReachStop = 0.01F;

}  // namespace

void ScrollSnap::Describe(Engine::Fields<ScrollSnap>& fields) {
    fields.Base<SnapABS>();
    fields.Add("_leftButtonGO", &ScrollSnap::_leftButtonGO).Required();
    fields.Add("_rightButtonGO", &ScrollSnap::_rightButtonGO).Required();
    fields.Add("_upgradePanelWeaponListManager", &ScrollSnap::_upgradePanelWeaponListManager).Required();

    fields.Method("MoveToSelection", &ScrollSnap::MoveToSelection);
    fields.Method("OnNumSet", &ScrollSnap::OnNumSet);
}

void ScrollSnap::Setup(int memberCount) {
    SnapABS::Setup(memberCount);
    ButtonStatus();
}

void ScrollSnap::MoveToTargetIndex(int value) {
    SnapABS::MoveToTargetIndex(value);
    // Must follow the base call, because it reads the target back through `ButtonNum()`.
    OnNumSet();
    _isDragging = false;
    _isActive = true;
}

void ScrollSnap::MoveWithIndex(int value) {
    // `value` is a step, not a position: from card 3, -1 goes to card 2.
    MoveToTargetIndex(ButtonNum() + value);
}

void ScrollSnap::MoveWithSmoothless(int targetIndex) {
    SnapABS::MoveWithSmoothless(targetIndex);
    OnNumSet();
}

void ScrollSnap::MoveToSelection() {
    // With no selected index the strip stays where it is.
    if (const auto index = _upgradePanelWeaponListManager->SelectedIndex()) MoveWithSmoothless(*index);
}

void ScrollSnap::OnNumSet() {
    _upgradePanelWeaponListManager->SeenModel(ButtonNum());
    _upgradePanelWeaponListManager->SelectedWeapon(ButtonNum());
    ButtonStatus();
}

void ScrollSnap::ButtonStatus() const {
    // With a last index of 4, card 0 shows only the right arrow and card 4 only the left.
    _leftButtonGO->SetActive(ButtonNum() > 0);
    _rightButtonGO->SetActive(ButtonNum() < LastIndex());
}

void ScrollSnap::OnUpdate() {
    // `Glide` returns whether to go on; once it gives false, later frames skip it.
    if (_isActive && !_isDragging) _isActive = Glide(kMoveSpeed, kReachStop);
}

}  // namespace Game
