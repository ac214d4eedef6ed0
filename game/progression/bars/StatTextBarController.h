#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Game {

class StatTextBar;

/// Fills a row for each of a gun's stats, in the order of its table.
class StatTextBarController : public Engine::Component {
public:
    static void Describe(Engine::Fields<StatTextBarController>& fields);

    /// With `needNextStatInfo`, the rows also show the gain of the next upgrade.
    void UpdateStatBarTexts(const Channels::Gun& weaponType, bool needNextStatInfo) const;
    void Status(bool isActive) const;

    /// The difference to a tenth, a half going to the even one. A falling stat, such as a reload time, gains as well.
    static float Gain(float current, float next);

private:
    Engine::Ref<Engine::SceneObject> _statTextParent;
    std::vector<Engine::Ref<StatTextBar>> _statTextBars;
    Engine::Ref<Channels::WeaponUpgradeDataReturnWeaponTypeEventChannelSO> _onWeaponCurrentDataRequested;
    Engine::Ref<Channels::WeaponUpgradeDataReturnWeaponTypeEventChannelSO> _onWeaponNextUpgradeDataRequested;
};

/// The same rows on the menu.
class MainMenuStatTextBarController : public StatTextBarController {};

}  // namespace Game
