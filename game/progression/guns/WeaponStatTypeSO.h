#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/shared/stats/StatTypeSO.h"

namespace Engine {
class Sprite;
}

namespace Game {

/// A kind of gun stat, with what a stat row shows of it.
class WeaponStatTypeSO : public Tarnholt::StatSystem::StatType::StatTypeSO {
public:
    static void Describe(Engine::Fields<WeaponStatTypeSO>& fields);

    std::string statName;
    Engine::Ref<Engine::Sprite> statImg;
};

class DamageStatTypeSO : public WeaponStatTypeSO {};
class ReloadSpeedStatTypeSO : public WeaponStatTypeSO {};
class AmmoCapacityStatTypeSO : public WeaponStatTypeSO {};

}  // namespace Game
