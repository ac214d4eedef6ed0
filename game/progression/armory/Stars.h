#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/progression/guns/WeaponTypeSO.h"
#include "game/progression/unlock/WeaponShopSummary.h"

namespace Game {

/// Shows as many of the star objects as the gun has earned, and hides the others.
inline void ShowStars(const std::vector<Engine::Ref<Engine::SceneObject>>& stars, const WeaponShopSummary& summary,
                      const WeaponTypeSO& gun) {
    const int earned = gun.StarsAt(summary.weaponUpgrade->upgradeLevel);
    for (int place = 0; place < std::ssize(stars); ++place) stars[place]->SetActive(place < earned);
}

}  // namespace Game
