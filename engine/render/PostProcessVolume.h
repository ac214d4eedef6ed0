#pragma once

#include "engine/scene/Component.h"

namespace Engine {

struct ColorAdjustment {
    /// From -100, grey, through 0, unchanged, to 100, twice as colourful.
    float saturation = 0;
};

/// Adjusts the colours of the whole world, but not of the interface, while enabled.
class PostProcessVolume : public Component, public ColorAdjustment {
public:
    static void Describe(Fields<PostProcessVolume>& fields);

    ColorAdjustment& GetColorAdjustment() { return *this; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
