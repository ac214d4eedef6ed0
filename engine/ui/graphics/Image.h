#pragma once

#include <cstdint>

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Sprite;

/// A tinted sprite, nine-sliced if it has a border; without a sprite, a plain rectangle.
class Image : public Graphic {
public:
    /// Where a partly filled image begins. `Radial` goes clockwise from the top.
    enum class FillFrom : std::uint8_t { Left, Right, Bottom, Top, Radial };

    static void Describe(Fields<Image>& fields);

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Ref<Sprite>& sprite) { _sprite = sprite; }
    /// How much of it shows; kept within 0..1.
    float FillAmount() const { return Clamp01(_fill); }
    void SetFillAmount(float amount) { _fill = Clamp01(amount); }

private:
    void Draw(Painter& painter, const Look& look, const Area& bounds) const override;

    Ref<Sprite> _sprite;
    float _fill = 1;
    FillFrom _fillFrom = FillFrom::Left;
    bool _stretch = false;
    float _borderScale = 1;
};

}  // namespace Engine
