#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/Gl.h"
#include "engine/ui/Area.h"

namespace Engine {

struct Bitmap;

/// The one texture that holds every sprite and glyph in use, each at the size that it is shown at.
class Atlas {
public:
    struct Key {
        /// A sprite or a font.
        const void* source = nullptr;
        char32_t code = 0;
        int size = 0;
        int outline = 0;

        bool operator==(const Key&) const = default;
    };

    struct Entry {
        /// In texture coordinates: `min` is the bitmap's bottom left corner.
        Area place;
        /// A glyph's pixels, from its pen.
        Area extent;
    };

    explicit Atlas(int side);

    int Side() const { return _side; }
    void Bind() const { _texture.Bind(); }
    /// A white texel, for plain quads.
    Vec2 White() const { return _white; }

    const Entry* Find(const Key& key) const;
    /// Null when there is no room left.
    const Entry* Add(const Key& key, const Bitmap& bitmap, Vec2 topLeft);
    /// Forgets every entry.
    void Clear();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    std::optional<glm::ivec2> Reserve(int width, int height);

    int _side;
    Gl::Texture _texture;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, Entry, Hash> _entries;
    Vec2 _white{0};
};

}  // namespace Engine
