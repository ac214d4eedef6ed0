#pragma once

#include <map>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace Engine {

template <class T>
struct Codec;

/// A colour that data may also give by its name in the palette, made darker or lighter by a factor: "brick*0.8".
struct Paint : Color {
    constexpr Paint(const Color& color = kWhite) : Color(color) {}

    /// The factor that red, green and blue have been multiplied by.
    float shade = 1;
};

template <>
struct Codec<Paint> {
    static void Read(Paint& target, const Value& value, const Reader& reader);
    static Value Write(const Paint& source);
};

/// The named colours that all art shares: Config/Palette.json.
class Palette : public Asset {
public:
    static void Describe(Fields<Palette>& fields);

    std::map<std::string, Color, std::less<>> colors;
};

}  // namespace Engine
