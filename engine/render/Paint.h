#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Reader;
class Value;
template <class T>
struct Codec;

/// A colour that data may make darker or lighter by a factor: "brick*0.8".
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

}  // namespace Engine
