/*
 * Describes the volume's one data field, the saturation inherited from `ColorAdjustment`.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/assets/Fields.h"

namespace Engine {

void PostProcessVolume::Describe(Fields<PostProcessVolume>& fields) {
    fields.Add("saturation", &PostProcessVolume::saturation);
}

}  // namespace Engine
