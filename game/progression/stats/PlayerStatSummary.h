#pragma once

#include <memory>

#include "game/progression/guns/WeaponStatTypeSO.h"
#include "game/shared/stats/Stat.h"

namespace Game {

/// The player's live stats: whoever holds them sees every later change. One that the player lacks is null.
struct PlayerStatSummary {
    using SharedStat = std::shared_ptr<Tarnholt::StatSystem::Stat<WeaponStatTypeSO>>;

    SharedStat damageStat;
    SharedStat reloadStat;
    SharedStat ammoCapacityStat;
};

}  // namespace Game
