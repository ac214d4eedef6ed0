/*
 * Loads gravity and the layer pairs that meet, and expands the one-sided pairs into a table that
 * can be asked from either side.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Fields.h"

namespace Engine {

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Add("gravity", &PhysicsSettings::gravity);
    fields.Add("meets", &PhysicsSettings::_meets).Required();
}

void PhysicsSettings::OnLoad(const Reader& reader) {
    const std::vector<std::string>& layers = ProjectSettings::Get().layers;
    for (const auto& [name, others] : _meets) {
        // Checked before the index is looked up; an unknown name is reported and the other entries
        // are still read.
        if (std::ranges::find(layers, name) == layers.end()) {
            reader.At("meets").At(name).Fail("there is no layer of this name");
            continue;
        }
        const int layer = ProjectSettings::Get().LayerIndex(name);
        // If layer 2 lists layer 5, row 2 gets bit 5 and row 5 gets bit 2. Since bits are only
        // added, a pair listed from both sides does no harm.
        _matrix.at(layer).bits |= others.bits;
        for (int other = 0; other < kLayerCount; ++other) {
            if (others.Contains(other)) _matrix.at(other).bits |= 1U << layer;
        }
    }
}

}  // namespace Engine
