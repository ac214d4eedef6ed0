/*
 * Evaluates a smooth curve through keys of time (x) and value (y), and converts it from and to
 * data. Evaluate picks the segment and SlopeAt gives the slope at each of its ends. Both divide by
 * the time between neighbouring keys, so times must strictly ascend; the codec's Read checks this,
 * the constructor does not.
 */
#include "engine/assets/Curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Negated so that a NaN time also ends here. Past both checks there are at least two keys,
    // which SlopeAt needs, and `next` has a key on either side.
    if (!(time > _keys.front().x)) return _keys.front().y;
    if (time >= _keys.back().x) return _keys.back().y;

    const auto next = static_cast<std::size_t>(
        std::ranges::upper_bound(_keys, time, {}, [](const Vec2& key) { return key.x; }) - _keys.begin());
    const Vec2 from = _keys[next - 1];
    const Vec2 step = _keys[next] - from;
    const float t = (time - from.x) / step.x;
    // A cubic Hermite segment, written as the chord plus its bend.
    const float bend = (1 - t) * (SlopeAt(next - 1) * step.x - step.y) - t * (SlopeAt(next) * step.x - step.y);
    // Keys (0, 0), (0.2, 1), (1, 0) at time 0.1: t is 0.5, the slopes are 5 and 0, bend is 0.5,
    // and the result is 0.5 + 0.25 * 0.5 = 0.625.
    return from.y + t * step.y + t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t key) const {
    const auto chord = [this](std::size_t first) {
        const Vec2 step = _keys[first + 1] - _keys[first];
        return step.y / step.x;
    };
    if (key == 0) return chord(key);
    if (key + 1 == _keys.size()) return chord(key - 1);
    // The harmonic mean, and level at a peak or a trough, keeps the curve between its keys.
    const float before = chord(key - 1);
    const float after = chord(key);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Codec<Curve>::Read(Curve& target, const Value& value, const Reader& reader) {
    // The single key is for a plain number: 3 becomes the key (0, 3), a constant curve. A list
    // replaces it.
    std::vector<Vec2> keys(1);
    if (value.IsNumber()) {
        Codec<float>::Read(keys[0].y, value, reader);
    } else {
        Codec<std::vector<Vec2>>::Read(keys, value, reader);
    }
    // Equal times are refused too, since they would make a step of zero width.
    if (std::ranges::adjacent_find(keys, [](const Vec2& a, const Vec2& b) { return a.x >= b.x; }) != keys.end()) {
        return reader.Expected("keys in ascending order of time", value);
    }
    target = Curve(std::move(keys));
}

Value Codec<Curve>::Write(const Curve& source) {
    return ToValue(source.Keys());
}

}  // namespace Engine
