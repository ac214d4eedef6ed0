/*
 * Lists what authored data can set on a modifier; `source` is left out, as it is an address given
 * at run time.
 */
#include "game/shared/stats/StatModifier.h"

#include "engine/assets/Fields.h"

namespace Tarnholt::StatSystem {

void StatModifier::Describe(Engine::Fields<StatModifier>& fields) {
    fields.Add("value", &StatModifier::value);
    fields.Add("statModifierType", &StatModifier::statModifierType);
    fields.Add("order", &StatModifier::order);
}

}  // namespace Tarnholt::StatSystem
