#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Roster.h"

namespace Engine {

/// Sun, ambient light and sky. The defaults are a clear afternoon.
struct Lighting {
    /// Towards the sun.
    Vec3 SunDirection() const { return FromEuler({-sunElevation, sunAzimuth, 0}) * kForward; }

    /// Degrees to the right of z, and above the horizon.
    float sunAzimuth = -125;
    float sunElevation = 48;
    Paint sunColor{{1.0F, 0.85F, 0.55F}};
    float sunIntensity = 0.52F;
    /// The ambient light on what faces up, and on what faces down.
    Paint ambientSky{{0.59F, 0.64F, 0.75F}};
    Paint ambientGround{{0.56F, 0.53F, 0.57F}};

    Paint skyTop{{0.24F, 0.52F, 0.90F}};
    /// The fog's colour takes its place while there is fog.
    Paint skyHorizon{{0.78F, 0.87F, 0.95F}};
    /// The sun or moon as it is seen; its width is in degrees, and 0 hides it.
    Paint discColor{{1.0F, 0.97F, 0.85F}};
    float discSize = 5;
    /// From 0 to 1.
    float stars = 0;

    /// Walls darken by this share towards the ground, over that many metres above it.
    float groundShade = 0.28F;
    float groundShadeHeight = 1.1F;
    float groundLevel = 0;
    /// How much of the sun still scenery keeps off what is behind it.
    float shadows = 1;
};

/// Lights the world while it is the one enabled last, so that a level can bring its own time of day.
class Environment : public Rostered<Environment>, public Lighting {
public:
    static void Describe(Fields<Environment>& fields);
    static Lighting Current();
};

}  // namespace Engine
