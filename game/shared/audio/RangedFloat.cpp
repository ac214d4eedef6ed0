/*
 * Binds a range's two bounds to asset data and checks a range against limits.
 */
#include "game/shared/audio/RangedFloat.h"

#include "engine/assets/Fields.h"

namespace Tarnholt::THUtility {

void RangedFloat::Describe(Engine::Fields<RangedFloat>& fields) {
    fields.Add("minValue", &RangedFloat::minValue);
    fields.Add("maxValue", &RangedFloat::maxValue);
}

bool MinMaxRangeAttribute::Allows(const RangedFloat& range) const {
    // Sorted first, so swapped bounds pass too: 1.5 to 0.5 is tested as 0.5 to 1.5.
    const auto [low, high] = std::minmax(range.minValue, range.maxValue);
    return low >= _min && high <= _max;
}

}  // namespace Tarnholt::THUtility
