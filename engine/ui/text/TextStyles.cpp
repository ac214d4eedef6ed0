/*
 * Loads the named text styles from a config asset and hands out the one that texts use when they
 * name none. OnLoad checks for that default, and Default relies on the check.
 */
#include "engine/ui/text/TextStyles.h"

#include <fmt/format.h>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Fields.h"
#include "engine/ui/text/Font.h"

namespace Engine {
namespace {

constexpr std::string_view kDefaultStyle = "body";

}  // namespace

void TextStyle::Describe(Fields<TextStyle>& fields) {
    // Text falls back to this font when it has none of its own, so a style cannot go without.
    fields.Add("font", &TextStyle::font).Required();
    fields.Add("size", &TextStyle::size);
    fields.Add("color", &TextStyle::color);
    fields.Add("lineHeight", &TextStyle::lineHeight);
    fields.Add("letterSpacing", &TextStyle::letterSpacing);
    fields.Add("outline", &TextStyle::outline);
    fields.Add("shadow", &TextStyle::shadow);
    fields.Add("outlineColor", &TextStyle::outlineColor);
}

void TextStyles::Describe(Fields<TextStyles>& fields) {
    fields.Add("styles", &TextStyles::styles);
}

const TextStyles& TextStyles::Get() {
    return *LoadAsset<TextStyles>("Config/TextStyles");
}

const TextStyle& TextStyles::Default() const {
    // The result of the search is used unchecked, which requires that OnLoad has found the style.
    return styles.find(kDefaultStyle)->second;
}

void TextStyles::OnLoad(const Reader& reader) {
    if (!styles.contains(kDefaultStyle)) reader.At("styles").Fail(fmt::format("\"{}\" is missing", kDefaultStyle));
}

}  // namespace Engine
