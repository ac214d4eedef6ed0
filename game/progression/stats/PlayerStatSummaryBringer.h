/*
 * Declares the component that answers summary requests from one container and three configured
 * stat kinds, and stores no stat values of its own.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/shared/channels/Channels.h"

namespace Game {

class PlayerStatContainer;
class WeaponStatTypeSO;

/// Hands the player's three live stats to whoever asks.
class PlayerStatSummaryBringer : public Engine::Component {
public:
    static void Describe(Engine::Fields<PlayerStatSummaryBringer>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    // Callers may keep the result, as each call makes a new summary and shares its ownership.
    std::shared_ptr<PlayerStatSummary> OnPlayerStatSummaryRequested() const;

    Engine::Ref<PlayerStatContainer> _playerStatContainer;
    Engine::Ref<WeaponStatTypeSO> _damageStatType;
    Engine::Ref<WeaponStatTypeSO> _reloadStatType;
    Engine::Ref<WeaponStatTypeSO> _ammoCapacityStatType;
    Engine::Ref<Channels::PlayerStatSummaryReturnEventChannelSO> _onPlayerStatSummaryRequested;
};

}  // namespace Game
