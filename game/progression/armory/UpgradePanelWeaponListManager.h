#pragma once

#include <optional>
#include <vector>

#include "game/progression/armory/WeaponCard.h"

namespace Engine {
class Template;
}

namespace Game {

/// Keeps a card for each entry of the armory, in the entries' order.
class UpgradePanelWeaponListManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<UpgradePanelWeaponListManager>& fields);

    const std::vector<Engine::Ref<ShopWeaponDataSO>>& ShopWeaponDataSOs() const { return _shopWeaponDataSOs; }

    /// Makes the cards that are missing, and fills all.
    void GenerateWeaponCards();
    static void GenerateWeaponCard(const ShopData& shopWeaponData, WeaponCard& weaponCard) {
        weaponCard.Setup(shopWeaponData);
    }
    /// Fills the cards anew.
    void UpdatePanel();

    /// Selects a card's gun, but neither equips it nor marks it as seen.
    void SelectedWeapon(int buttonNum) const;
    /// Passing a card by in the strip does not count as looking at its gun.
    void SeenModel(int /*buttonNum*/) const {}
    /// The place of the selected gun's card.
    std::optional<int> SelectedIndex() const;

    /// The most that every card can show.
    int StarCount() const;

private:
    void CreateWeaponCard();
    void CreateShopDataList();
    void UpdateScrollRect() const;

    std::vector<Engine::Ref<ShopWeaponDataSO>> _shopWeaponDataSOs;
    Engine::Ref<Engine::SceneObject> _weaponCardParent;
    Engine::Ref<Engine::Template> _weaponCardTemplate;
    std::vector<Engine::Ref<WeaponCard>> _weaponCards;
    Engine::Ref<Channels::WeaponShopSummaryListReturnWeaponTypeEventChannelSO>
        _onAllWeaponShopSummariesRequestedByShopDatas;
    std::vector<ShopData> _shopWeaponDatas;
};

}  // namespace Game
