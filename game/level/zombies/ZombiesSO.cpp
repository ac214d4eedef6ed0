/*
 * Ties the catalogue's template lists and its two speeds to named data fields. The speeds are
 * required, as their default of 0 would leave zombies standing.
 */
#include "game/level/zombies/ZombiesSO.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"

namespace Game {

void ZombiesSO::Describe(Engine::Fields<ZombiesSO>& fields) {
    fields.Add("defaultZombies", &ZombiesSO::defaultZombies);
    fields.Add("specialZombies", &ZombiesSO::specialZombies);
    fields.Add("dogZombies", &ZombiesSO::dogZombies);
    fields.Add("boss", &ZombiesSO::boss);
    fields.Add("walkerSpeed", &ZombiesSO::walkerSpeed).Required();
    fields.Add("runnerSpeed", &ZombiesSO::runnerSpeed).Required();
}

}  // namespace Game
