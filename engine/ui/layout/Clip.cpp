/*
 * Narrows the clip area by intersection, so nested clips can only shrink it.
 */
#include "engine/ui/layout/Clip.h"

#include "engine/ui/Painter.h"

namespace Engine {

void Clip::Modify(Look& look, const Area& bounds) const {
    look.clip = look.clip.Intersection(look.Shown().Apply(bounds));
}

}  // namespace Engine
