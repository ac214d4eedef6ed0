/*
 * Ties the names used in data to the lighting members and picks the lighting in force from the
 * roster of enabled environments.
 */
#include "engine/render/Environment.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Environment::Describe(Fields<Environment>& fields) {
    fields.Add("sunAzimuth", &Environment::sunAzimuth);
    fields.Add("sunElevation", &Environment::sunElevation);
    fields.Add("sunColor", &Environment::sunColor);
    fields.Add("sunIntensity", &Environment::sunIntensity);
    fields.Add("ambientSky", &Environment::ambientSky);
    fields.Add("ambientGround", &Environment::ambientGround);
    fields.Add("skyTop", &Environment::skyTop);
    fields.Add("skyHorizon", &Environment::skyHorizon);
    fields.Add("discColor", &Environment::discColor);
    fields.Add("discSize", &Environment::discSize);
    fields.Add("stars", &Environment::stars);
    fields.Add("groundShade", &Environment::groundShade);
    fields.Add("groundShadeHeight", &Environment::groundShadeHeight);
    fields.Add("groundLevel", &Environment::groundLevel);
    fields.Add("shadows", &Environment::shadows);
}

// The roster keeps the order of enabling, so its last entry wins, and disabling that one hands
// over to the one enabled before it. The result is a copy of the `Lighting` part alone; later
// changes to the component don't reach it.
Lighting Environment::Current() {
    const auto& all = Roster<Environment>::All();
    if (all.empty()) return {};
    return *all.back();
}

}  // namespace Engine
