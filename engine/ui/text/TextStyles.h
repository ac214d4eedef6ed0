#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Font;

struct TextStyle {
    static void Describe(Fields<TextStyle>& fields);

    Ref<Font> font;
    /// In interface units; the other measures are in ems.
    float size = 40;
    Color color;
    float lineHeight = 1.3F;
    float letterSpacing = 0;
    float outline = 0;
    /// How far a copy in the outline's colour lies below.
    float shadow = 0;
    Color outlineColor = kBlack;
};

/// The one type scale: Config/TextStyles.json.
class TextStyles : public Asset {
public:
    static void Describe(Fields<TextStyles>& fields);
    static const TextStyles& Get();

    /// For a text that names none.
    const TextStyle& Default() const;

    std::map<std::string, TextStyle, std::less<>> styles;

private:
    void OnLoad(const Reader& reader) override;
};

}  // namespace Engine
