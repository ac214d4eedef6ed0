/*
 * Loads a picture file once, keeps its bytes, and decodes them anew for each rasterisation.
 * Loading decodes it at its natural size to learn the measurements, then checks the border against
 * them.
 */
#include "engine/ui/graphics/Sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <sstream>

#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Codecs.h"
#include "engine/ui/graphics/Bitmap.h"

namespace Engine {
namespace {

constexpr std::string_view kBorderAttribute = "data-border=\"";

SDL_RWops* Open(const std::string& bytes) {
    // Nothing is copied, so `bytes` must outlive the handle.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("file", &Sprite::_file).Required();
    fields.Add("border", &Sprite::_border);
}

Bitmap Sprite::Rasterize(int width, int height) const {
    // The 1 has SDL_image close the source itself. The SVG call below takes no such argument, so
    // there the source needs an owner.
    if (!_scalable) return Bitmap::Take(IMG_LoadTyped_RW(Open(_bytes), 1, "PNG"));
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(Open(_bytes), SDL_RWclose);
    return Bitmap::Take(source ? IMG_LoadSizedSVG_RW(source.get(), width, height) : nullptr);
}

void Sprite::OnLoad(const Reader& reader) {
    _bytes = Slot<AssetLibrary>().ReadFile(_file);
    _scalable = _file.ends_with(".svg");
    // Zeros ask for an SVG's own size; a PNG ignores them.
    const Bitmap natural = Rasterize(0, 0);
    if (natural.pixels.empty())
        return reader.Fail(fmt::format("\"{}\" is not a picture with a width and a height", _file));
    _size = {natural.width, natural.height};

    // A border stated in the SVG replaces the one from the described field. White space must part
    // the numbers, since a comma would stop the reading.
    if (const std::size_t found = _bytes.find(kBorderAttribute); _scalable && found != std::string::npos) {
        std::istringstream numbers(_bytes.substr(found + kBorderAttribute.size()));
        if (!(numbers >> _border.left >> _border.top >> _border.right >> _border.bottom)) {
            return reader.Fail("data-border must be four numbers: left, top, right and bottom");
        }
    }
    if (_border.Shrink({Vec2(0), _size}).IsEmpty()) reader.Fail("the border leaves no middle to stretch");
}

}  // namespace Engine
