#pragma once

#include "engine/ui/Widget.h"

namespace Engine {

/// What images and texts share: a colour, and whether they stop touches.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields);

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Off unless asked for. It holds however transparent the graphic is.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

protected:
    bool Blocks(Vec2 /*local*/) const override { return _blocksTouches; }

private:
    Color _color;
    bool _blocksTouches = false;
};

}  // namespace Engine
