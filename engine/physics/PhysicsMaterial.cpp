/*
 * Ties a material's two numbers to their names in the data and, on load, rejects negative friction
 * and any bounciness outside 0 to 1, both ends being allowed.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/assets/Fields.h"

namespace Engine {

void PhysicsMaterial::Describe(Fields<PhysicsMaterial>& fields) {
    fields.Add("friction", &PhysicsMaterial::friction);
    fields.Add("bounciness", &PhysicsMaterial::bounciness);
}

void PhysicsMaterial::OnLoad(const Reader& reader) {
    if (friction < 0) reader.At("friction").Fail("expected 0 or more");
    if (bounciness < 0 || bounciness > 1) reader.At("bounciness").Fail("expected a share from 0 to 1");
}

}  // namespace Engine
