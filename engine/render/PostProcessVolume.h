#pragma once

#include "engine/render/Roster.h"

namespace Engine {

struct ColorAdjustment {
    /// From -100, grey, through 0, unchanged, to 100, twice as colourful.
    float saturation = 0;
};

/// Adjusts the colours of the whole world, but not of the interface, while enabled.
class PostProcessVolume : public Rostered<PostProcessVolume>, public ColorAdjustment {
public:
    static void Describe(Fields<PostProcessVolume>& fields);

    ColorAdjustment& GetColorAdjustment() { return *this; }
};

}  // namespace Engine
