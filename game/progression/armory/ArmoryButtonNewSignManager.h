#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Game {

/// Marks the armory's button while a gun is available that the player has not looked at.
class ArmoryButtonNewSignManager : public Engine::Component {
public:
    static void Describe(Engine::Fields<ArmoryButtonNewSignManager>& fields);

    void CheckAndUpdateArmorySignObject() const;

private:
    void OnEnable() override;

    std::vector<Engine::Ref<ShopWeaponDataSO>> _shopWeaponDataSOs;
    Engine::Ref<Engine::SceneObject> _armorySignGO;
    Engine::Ref<Channels::VoidEventChannelSO> _onTapToPlayReadyToClick;
    Engine::Ref<Channels::WeaponShopSummaryListReturnWeaponTypeEventChannelSO>
        _onAllWeaponShopSummariesRequestedByShopDatas;
    Engine::Ref<Channels::BoolReturnWeaponTypeEventChannelSO> _onGetVisitedWeaponStatus;
};

}  // namespace Game
