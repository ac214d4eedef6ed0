#pragma once

#include <vector>

#include "engine/assets/Codec.h"

namespace Engine {

/// A smooth line through keys that never overshoots them, and is level before the first and after the last.
/// In data: `[[0, 0], [0.2, 1], [1, 0]]`, or one number for a constant. Two keys give a straight line.
class Curve {
public:
    Curve() = default;
    /// Each key is a time and a value, in ascending order of time.
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Vec2>& Keys() const { return _keys; }

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> _keys;
};

template <>
struct Codec<Curve> {
    static void Read(Curve& target, const Value& value, const Reader& reader);
    static Value Write(const Curve& source);
};

}  // namespace Engine
