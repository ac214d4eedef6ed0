/*
 * Binds the guid to asset data, which has to supply it.
 */
#include "game/shared/save/IDSO.h"

#include "engine/assets/Fields.h"

namespace Tarnholt::Util {

void IDSO::Describe(Engine::Fields<IDSO>& fields) {
    fields.Add("_guid", &IDSO::_guid).Required();
}

}  // namespace Tarnholt::Util
