#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace Engine {

/// The named colours that all art shares, and that any colour in data may use: Config/Palette.json.
class Palette : public Asset {
public:
    static void Describe(Fields<Palette>& fields);
    /// Reads "ink", or "ink/60" for that colour at 60% opacity. Gives nothing for any other text.
    static std::optional<Color> Find(std::string_view text);

    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace Engine
