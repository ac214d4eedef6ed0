#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/ui/Area.h"

namespace Engine {

struct Bitmap;

/// A picture from an SVG or PNG file, referred to by that file's name.
class Sprite : public Asset {
public:
    static void Describe(Fields<Sprite>& fields);

    /// As the file states it, in interface units.
    Vec2 Size() const { return _size; }
    /// The rim that keeps its size while the middle stretches. An SVG states it as `data-border="left top right
    /// bottom"`.
    const Insets& Border() const { return _border; }
    bool IsSliced() const { return _border.Total() != Vec2(0); }

    /// An SVG is drawn as large as fits into so many pixels; a PNG has the pixels that it has.
    Bitmap Rasterize(int width, int height) const;
    bool IsScalable() const { return _scalable; }

private:
    void OnLoad(const Reader& reader) override;

    std::string _file;
    Insets _border;
    std::string _bytes;
    Vec2 _size{0};
    bool _scalable = false;
};

}  // namespace Engine
