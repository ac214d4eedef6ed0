#pragma once

#include "engine/core/Object.h"

namespace Tarnholt::THUtility {

/// The bounds of a random number.
struct RangedFloat {
    static void Describe(Engine::Fields<RangedFloat>& fields);

    float minValue = 1;
    float maxValue = 1;
};

/// Marks a `RangedFloat` field with the bounds that its data must keep to.
class MinMaxRangeAttribute {
public:
    constexpr MinMaxRangeAttribute(float min, float max) : _min(min), _max(max) {}

    float Min() const { return _min; }
    float Max() const { return _max; }
    bool Allows(const RangedFloat& range) const;

private:
    float _min;
    float _max;
};

}  // namespace Tarnholt::THUtility
