/*
 * Registers the colour and touch flag, which derived graphics include through `Base<Graphic>`.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::_color);
    fields.Add("blocksTouches", &Graphic::_blocksTouches);
}

}  // namespace Engine
