/*
 * Packs bitmaps into one square texture, in rows called shelves, and remembers where each one
 * lies. Add reserves a place, uploads the bitmap with its rim and stores an entry, which Find
 * gives back later. Space is not freed piece by piece: once Add returns null for lack of room,
 * Clear has to start afresh, and that ends every entry pointer and place handed out before.
 */
#include "engine/render/overlay/Atlas.h"

#include "engine/ui/graphics/Bitmap.h"

namespace Engine {
namespace {

/// A shelf's height is a multiple of this, so that bitmaps of nearly one height share it.
constexpr int kShelfStep = 8;

/// Repeats the outermost pixels once, so that filtering at an edge sees nothing of the neighbours.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap larger(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < larger.height; ++y) {
        for (int x = 0; x < larger.width; ++x) {
            larger.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return larger;
}

}  // namespace

std::size_t Atlas::Hash::operator()(const Key& key) const {
    constexpr std::size_t kPrime = 1'000'003;
    const std::size_t shape = (key.code * kPrime + static_cast<std::size_t>(key.size)) * kPrime;
    return std::hash<const void*>()(key.source) * kPrime + shape + static_cast<std::size_t>(key.outline);
}

Atlas::Atlas(int side) : _side(side), _texture({side, side}, GL_RGBA, nullptr) {
    Clear();
}

const Atlas::Entry* Atlas::Find(const Key& key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

const Atlas::Entry* Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 topLeft) {
    // Keeps an empty entry, so that Find succeeds next time and the caller need not rasterise it
    // again.
    if (bitmap.pixels.empty()) return &_entries[key];
    const auto corner = Reserve(bitmap.width + 2, bitmap.height + 2);
    if (!corner) return nullptr;
    const Bitmap stored = WithRim(bitmap);
    _texture.Update(corner->x, corner->y, {stored.width, stored.height}, stored.pixels.data());

    const Vec2 first = Vec2(*corner) + 1.0F;
    const Vec2 across(bitmap.width, 0);
    const Vec2 down(0, bitmap.height);
    const auto side = static_cast<float>(_side);
    // The texture's y grows down the bitmap, so the bottom left has the larger one: 10 by 20
    // pixels reserved at (0, 0) run from (1, 21) to (11, 1), divided by the side.
    return &(_entries[key] = {{(first + down) / side, (first + across) / side}, {topLeft - down, topLeft + across}});
}

void Atlas::Clear() {
    _shelves.clear();
    _entries.clear();
    Bitmap white(1, 1);
    white.At(0, 0) = {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX};
    // Put back at once, because plain quads rely on it whatever else the atlas holds.
    _white = Add({}, white, {})->place.Center();
}

std::optional<glm::ivec2> Atlas::Reserve(int width, int height) {
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // A shelf may be less than twice as high as needed: 13 rows are rounded to 16 and fit one
        // of 16 or 24, but not one of 32.
        return candidate.height >= rounded && candidate.height < 2 * rounded && candidate.used + width <= _side;
    });
    if (shelf == _shelves.end()) {
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (width > _side || y + rounded > _side) return std::nullopt;
        shelf = _shelves.insert(shelf, {y, rounded, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->y);
}

}  // namespace Engine
