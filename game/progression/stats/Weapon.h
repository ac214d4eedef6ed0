#pragma once

#include "engine/scene/Component.h"
#include "game/progression/stats/WeaponStatManager.h"

namespace Game {

class WeaponTypeSO;

/// Ties a gun's stats to its kind.
class Weapon : public Engine::Component {
public:
    static void Describe(Engine::Fields<Weapon>& fields);

    Engine::Ref<WeaponTypeSO> weaponTypeSO;

private:
    Engine::Ref<WeaponStatManager> _weaponStatManager;
};

}  // namespace Game
