#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/shared/save/IDSO.h"

namespace Engine {
class Sprite;
class Template;
}  // namespace Engine

namespace Game {

/// One gun. The asset's name is its item name in analytics events.
class WeaponTypeSO : public Tarnholt::Util::IDSO {
public:
    static constexpr int kDefaultUpgradesForStar = 6;

    static void Describe(Engine::Fields<WeaponTypeSO>& fields);

    /// The stars that it has earned at an upgrade level.
    int StarsAt(int upgradeLevel) const { return (upgradeLevel + 1) / maxUpgradeForStar; }

    /// What the player holds.
    Engine::Ref<Engine::Template> weaponRef;
    Engine::Ref<Engine::Sprite> sprite;
    int maxUpgradeForStar = kDefaultUpgradesForStar;
    std::string weaponName;

private:
    void OnLoad(const Engine::Reader& reader) override;
};

}  // namespace Game
