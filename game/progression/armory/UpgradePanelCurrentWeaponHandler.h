/*
 * Keeps two sets of widgets, one for the armory and one for the menu, behind a single component.
 * Each view has an entry method that redraws it in full, and the smaller public methods redraw
 * single parts. The gun itself is not stored: it comes in with each call.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Engine {
// Names are enough for the references and `Ref` fields below; the .cpp includes the full types.
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Game {

class MainMenuStatLevelOutController;
class StatLevelOutController;
class StatTextBarController;

/// Shows a gun: the selected one in the armory, and the main one on the menu.
class UpgradePanelCurrentWeaponHandler : public Engine::Component {
public:
    static void Describe(Engine::Fields<UpgradePanelCurrentWeaponHandler>& fields);

    // Needs both costs, since it writes the upgrade and the buy label together. The menu's method
    // takes one, having a single cost label.
    void UpdatePanel(const Channels::Gun& weaponType, int nextUpgradeCost, int buyCost) const;
    void UpdatePanelOnMainMenu(const WeaponShopSummary& weaponShopSummary, const Channels::Gun& weaponTypeSO,
                               int nextUpgradeCost) const;

    void UpdateCurrentImageWeapon(const Engine::Ref<Engine::Sprite>& currentIMG) const;
    void UpdateUpgradeButton(int currentUpgradeCost, int buyCost) const;
    /// `status` says that the gun is locked.
    void SetAndUpdateRequiredLevelText(bool status, int requiredLevel) const;
    void CheckStars(const WeaponShopSummary& weaponShopSummary, const WeaponTypeSO& weaponTypeSO) const;
    void CheckMainMenuStars(const WeaponShopSummary& weaponShopSummary, const WeaponTypeSO& weaponTypeSO) const;

    /// The most that both views can show.
    int StarCount() const { return static_cast<int>(std::min(_starsGO.size(), _mainMenuStarsGO.size())); }

private:
    // Stars light up from index 0, so the order in this list is the order in which they fill: with
    // two earned, places 0 and 1 are shown.
    std::vector<Engine::Ref<Engine::SceneObject>> _mainMenuStarsGO;
    // May be left unset; the menu then goes without the gun's picture.
    Engine::Ref<Engine::Image> _mainMenuWeaponImage;
    Engine::Ref<Engine::Text> _mainMenuUpdateCostText;
    Engine::Ref<MainMenuStatLevelOutController> _mainMenuStatLevelOutController;

    std::vector<Engine::Ref<Engine::SceneObject>> _starsGO;
    // Switched as a whole for guns that are not owned, so the single stars in `_starsGO` need no
    // update then.
    Engine::Ref<Engine::SceneObject> _startsParent;
    Engine::Ref<StatLevelOutController> _statLevelOutController;
    Engine::Ref<Engine::Text> _requiredLevelText;
    Engine::Ref<Engine::SceneObject> _requiredLevelOBJ;
    Engine::Ref<Engine::Text> _weaponNameText;
    Engine::Ref<StatTextBarController> _statTextBarController;
    Engine::Ref<Engine::Text> _updateCostText;
    Engine::Ref<Engine::Text> _buyCostText;
    Engine::Ref<Engine::Image> _currentWeaponImage;

    // Used by the armory view only.
    Engine::Ref<Channels::WeaponShopSummaryReturnWeaponTypeEventChannelSO> _onWeaponShopSummaryRequested;
};

}  // namespace Game
