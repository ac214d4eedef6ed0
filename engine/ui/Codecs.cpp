/*
 * Translates insets, anchors and bound calls from their data forms, and the first two back again.
 * The short forms are widened to four numbers before anything is stored, so writing gives the full
 * form whatever was read. A value of the wrong shape is reported through the reader, and insets or
 * anchors then keep what they had.
 */
#include "engine/ui/Codecs.h"

#include <array>

#include "engine/scene/MethodCall.h"
#include "engine/ui/controls/Control.h"

namespace Engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Vec4 corners;
};

constexpr float kMid = 0.5F;
// Corners run left, bottom, right, top, as fractions of the parent. Where both corners agree on an
// axis, the rectangle hangs from a point there; where they are 0 and 1, it stretches.
constexpr std::array<NamedAnchors, 16> kNamedAnchors{{
    {"top-left", {0, 1, 0, 1}},
    {"top", {kMid, 1, kMid, 1}},
    {"top-right", {1, 1, 1, 1}},
    {"left", {0, kMid, 0, kMid}},
    {"center", {kMid, kMid, kMid, kMid}},
    {"right", {1, kMid, 1, kMid}},
    {"bottom-left", {0, 0, 0, 0}},
    {"bottom", {kMid, 0, kMid, 0}},
    {"bottom-right", {1, 0, 1, 0}},
    {"stretch", {0, 0, 1, 1}},
    {"stretch-top", {0, 1, 1, 1}},
    {"stretch-middle", {0, kMid, 1, kMid}},
    {"stretch-bottom", {0, 0, 1, 0}},
    {"stretch-left", {0, 0, 0, 1}},
    {"stretch-center", {kMid, 0, kMid, 1}},
    {"stretch-right", {1, 0, 1, 1}},
}};

/// Four numbers, or two that stand for themselves twice.
std::optional<Vec4> ReadPairs(const Value& value) {
    const auto* list = value.If<ValueList>();
    if (!list || (list->items.size() != 2 && list->items.size() != 4)) return std::nullopt;
    Vec4 numbers;
    for (int index = 0; index < Vec4::length(); ++index) {
        // The index wraps round a list of two, so [10, 20] reads as 10, 20, 10, 20. One item that
        // is no number fails the whole list.
        const auto number = list->items[static_cast<std::size_t>(index) % list->items.size()].ToNumber();
        if (!number) return std::nullopt;
        numbers[index] = static_cast<float>(*number);
    }
    return numbers;
}

}  // namespace

void Codec<Insets>::Read(Insets& target, const Value& value, const Reader& reader) {
    const auto all = value.ToNumber();
    // A single number goes to all four edges. A pair gives left and right its first number, top
    // and bottom its second.
    const std::optional<Vec4> edges = all ? Vec4(static_cast<float>(*all)) : ReadPairs(value);
    if (!edges) return reader.Expected("a number, [horizontal, vertical] or [left, top, right, bottom]", value);
    target = {edges->x, edges->y, edges->z, edges->w};
}

Value Codec<Insets>::Write(const Insets& source) {
    // The order must match the one that Read takes apart.
    return ToValue(Vec4(source.left, source.top, source.right, source.bottom));
}

void Codec<Anchors>::Read(Anchors& target, const Value& value, const Reader& reader) {
    // A string is no list, so this stays empty for a name until the table fills it. An unknown
    // name leaves it empty and is reported below.
    std::optional<Vec4> corners = ReadPairs(value);
    if (const auto* name = value.If<std::string>()) {
        const auto* found = std::ranges::find(kNamedAnchors, *name, &NamedAnchors::name);
        if (found != kNamedAnchors.end()) corners = found->corners;
    }
    if (!corners) return reader.Expected(R"(a place such as "top-left" or "stretch", or 2 or 4 fractions)", value);
    // A pair makes both corners the same point: [0.5, 1] is the same as "top".
    target = {{corners->x, corners->y}, {corners->z, corners->w}};
}

Value Codec<Anchors>::Write(const Anchors& source) {
    return ToValue(Vec4(source.min, source.max));
}

void Codec<BoundCalls>::Read(BoundCalls& target, const Value& value, const Reader& reader) {
    std::vector<MethodCall> calls;
    if (value.Is<ValueList>()) {
        Codec<std::vector<MethodCall>>::Read(calls, value, reader);
    } else {
        // A single call needs no list around it and becomes a list of one.
        Codec<MethodCall>::Read(calls.emplace_back(), value, reader);
    }
    // The calls are gathered apart first, so the new set replaces the old one instead of adding to
    // it.
    target = BoundCalls(std::move(calls));
}

}  // namespace Engine
