/*
 * Looks up shared colours by name in the palette asset, with an optional opacity in percent after
 * a slash.
 */
#include "engine/assets/Palette.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/core/Text.h"

namespace Engine {

void Palette::Describe(Fields<Palette>& fields) {
    fields.Add("colors", &Palette::colors);
}

std::optional<Color> Palette::Find(std::string_view text) {
    constexpr float kOpaque = 100;
    const Ref<Palette> palette = Slot<AssetLibrary>().Find<Palette>("Config/Palette");
    if (!palette) return std::nullopt;

    const std::size_t slash = text.find('/');
    const auto found = palette->colors.find(text.substr(0, slash));
    const std::optional<float> percent =
        slash == std::string_view::npos ? kOpaque : Parse<float>(text.substr(slash + 1));
    // Written as a negated range so that NaN is refused as well.
    if (found == palette->colors.end() || !percent || !(*percent >= 0 && *percent <= kOpaque)) return std::nullopt;
    // The percentage scales the colour's own alpha: 0.5 at "/60" gives 0.3.
    return found->second.WithAlpha(found->second.a * *percent / kOpaque);
}

}  // namespace Engine
