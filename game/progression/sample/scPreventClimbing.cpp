/*
 * Registers the flag by name, which is how data can set it.
 */
#include "game/progression/sample/scPreventClimbing.h"

#include "engine/assets/Fields.h"

namespace Game {

void scPreventClimbing::Describe(Engine::Fields<scPreventClimbing>& fields) {
    fields.Add("b_preventClimbing", &scPreventClimbing::b_preventClimbing);
}

}  // namespace Game
