#pragma once

#include "engine/ui/Pointer.h"
#include "game/progression/bars/SnapABS.h"

namespace Game {

class UpgradePanelWeaponListManager;

/// The armory's strip of cards: the card that it comes to rest on is the selected gun.
/// It sits beside the `ScrollView` that moves the panel during a drag.
class ScrollSnap : public SnapABS, public Engine::DragHandler {
public:
    static void Describe(Engine::Fields<ScrollSnap>& fields);

    void Setup(int memberCount) override;
    void MoveToTargetIndex(int value) override;
    void MoveWithIndex(int value) override;
    void MoveWithSmoothless(int targetIndex) override;

    /// Glides to the card nearest to the centre.
    void MoveToSnap() { MoveToTargetIndex(FindMinDistance()); }
    /// Jumps to the card of the gun that the armory has selected.
    void MoveToSelection();

    /// Selects the target card's gun.
    void OnNumSet();
    /// Shows each arrow that has a card to go to.
    void ButtonStatus() const;

private:
    void OnUpdate() override;
    void OnBeginDrag(const Engine::PointerEvent&) override {
        _isDragging = true;
        _isActive = false;
    }
    void OnEndDrag(const Engine::PointerEvent&) override { MoveToSnap(); }

    Engine::Ref<Engine::SceneObject> _leftButtonGO;
    Engine::Ref<Engine::SceneObject> _rightButtonGO;
    Engine::Ref<UpgradePanelWeaponListManager> _upgradePanelWeaponListManager;
    /// A finger is moving the strip: it does not glide meanwhile.
    bool _isDragging = false;
    /// It is gliding.
    bool _isActive = false;
};

}  // namespace Game
