/*
 * Pairs the configured armory entries with their current summaries and pours each pair into the
 * card at the same index. Entries, pairs and cards are matched by position alone, so their order
 * must agree. Cards are created once and then refilled, while the pairs are rebuilt on each
 * UpdatePanel. The selection itself lives in UpgradePanelManager, and is read and set through its
 * instance.
 */
#include "game/progression/armory/UpgradePanelWeaponListManager.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "game/progression/armory/UpgradePanelManager.h"
#include "game/progression/guns/ShopWeaponDataSO.h"
#include "game/progression/guns/WeaponTypeSO.h"

namespace Game {
namespace {

constexpr float kCardScale = 0.9F;

}  // namespace

void UpgradePanelWeaponListManager::Describe(Engine::Fields<UpgradePanelWeaponListManager>& fields) {
    using Self = UpgradePanelWeaponListManager;
    fields.Add("_shopWeaponDataSOs", &Self::_shopWeaponDataSOs);
    fields.Add("_weaponCardParent", &Self::_weaponCardParent).Required();
    fields.Add("_weaponCardTemplate", &Self::_weaponCardTemplate).Required();
    fields.Add("_weaponCards", &Self::_weaponCards);
    fields.Add("_onAllWeaponShopSummariesRequestedByShopDatas", &Self::_onAllWeaponShopSummariesRequestedByShopDatas)
        .Required();
}

// With 8 entries and 3 cards the loop makes 5 more; a repeated call makes none and only refills
// them.
void UpgradePanelWeaponListManager::GenerateWeaponCards() {
    while (_weaponCards.size() < _shopWeaponDataSOs.size()) CreateWeaponCard();
    UpdatePanel();
}

void UpgradePanelWeaponListManager::CreateWeaponCard() {
    const auto card = _weaponCardTemplate->Instantiate(_weaponCardParent);
    card->SetLocalScale(Engine::Vec3(kCardScale));
    _weaponCards.push_back(card->GetComponent<WeaponCard>());
}

void UpgradePanelWeaponListManager::UpdatePanel() {
    CreateShopDataList();
    UpdateScrollRect();
}

void UpgradePanelWeaponListManager::CreateShopDataList() {
    _shopWeaponDatas.clear();
    // The list's size before each push is the index of the entry that belongs to the summary: 0
    // for the first, 1 for the second. The answer must keep the order of the entries, and at()
    // throws if it is longer.
    for (const auto& summary : _onAllWeaponShopSummariesRequestedByShopDatas->RaiseEvent(_shopWeaponDataSOs)) {
        _shopWeaponDatas.push_back({_shopWeaponDataSOs.at(_shopWeaponDatas.size()), summary});
    }
}

void UpgradePanelWeaponListManager::UpdateScrollRect() const {
    // Stops at the shorter list, so a surplus card keeps its old content and a surplus pair is not
    // shown.
    for (std::size_t place = 0; place < std::min(_shopWeaponDatas.size(), _weaponCards.size()); ++place) {
        GenerateWeaponCard(_shopWeaponDatas[place], *_weaponCards[place]);
    }
}

void UpgradePanelWeaponListManager::SelectedWeapon(int buttonNum) const {
    const auto armory = UpgradePanelManager::Instance();
    // Set before the refresh, which reads the selection. An index outside the entries throws here
    // and leaves the selection as it was.
    armory->SetCurrentShopWeaponData(_shopWeaponDataSOs.at(buttonNum)->weaponTypeSO);
    armory->UpdateUpgradePanelUI();
}

std::optional<int> UpgradePanelWeaponListManager::SelectedIndex() const {
    const WeaponTypeSO* selected = UpgradePanelManager::Instance()->CurrentSelectedWeaponType().Get();
    for (int place = 0; place < std::ssize(_shopWeaponDataSOs); ++place) {
        if (_shopWeaponDataSOs[place]->weaponTypeSO->IsSameAs(selected)) return place;
    }
    return std::nullopt;
}

int UpgradePanelWeaponListManager::StarCount() const {
    // Starting at the largest int makes an empty list impose no limit; cards with 5, 4 and 5 stars
    // give 4.
    int count = std::numeric_limits<int>::max();
    for (const auto& card : _weaponCards) count = std::min(count, card->StarCount());
    return count;
}

}  // namespace Game
