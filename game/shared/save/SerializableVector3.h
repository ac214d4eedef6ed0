/*
 * Holds three floats in a form that can be described to the engine's storage, and converts to and
 * from `Vec3`.
 */
#pragma once

#include "engine/assets/Fields.h"

namespace Tarnholt::SaveSystem {

/// A vector as a saveable component would store it.
struct SerializableVector3 {
    static void Describe(Engine::Fields<SerializableVector3>& fields) {
        fields.StoredAs("Tarnholt.SaveSystem.SerializableVector3");
        fields.Add("x", &SerializableVector3::x);
        fields.Add("y", &SerializableVector3::y);
        fields.Add("z", &SerializableVector3::z);
    }

    SerializableVector3() = default;
    SerializableVector3(float right, float up, float forward) : x(right), y(up), z(forward) {}
    // Explicit, so a `Vec3` turns into the stored form only where the code asks for it.
    explicit SerializableVector3(const Engine::Vec3& vector) : x(vector.x), y(vector.y), z(vector.z) {}

    Engine::Vec3 GetAsVector() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;
};

}  // namespace Tarnholt::SaveSystem
