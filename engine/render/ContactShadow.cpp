/*
 * Lists the shadow's size, strength and followed object as named fields for the asset system.
 */
#include "engine/render/ContactShadow.h"

#include "engine/assets/Fields.h"

namespace Engine {

void ContactShadow::Describe(Fields<ContactShadow>& fields) {
    fields.Add("size", &ContactShadow::size);
    fields.Add("strength", &ContactShadow::strength);
    fields.Add("follow", &ContactShadow::follow);
}

}  // namespace Engine
