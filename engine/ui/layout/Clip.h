#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// Nothing on or below its object is drawn or touched outside its rectangle.
class Clip : public Widget {
private:
    void Modify(Look& look, const Area& bounds) const override;
};

}  // namespace Engine
