/*
 * Converts single values between data and the engine's field types. `ReadSimple` asks `Convert`
 * for the result and for the words that say what was wanted; it assigns on success and otherwise
 * reports, so that a field keeps its former value after a mistake. `WriteSimple` goes the other
 * way. Integers, enums and asset references have readers of their own.
 */
#include "engine/assets/Codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Palette.h"

namespace Engine::Detail {

namespace {

std::optional<float> ToFloat(const Value& value) {
    const auto number = value.ToNumber();
    // Written as a negated comparison so that NaN is refused as well, since every comparison with
    // it is false. A double such as 1e39 is beyond a float's range and is refused too.
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*number);
}

template <int Count>
std::optional<glm::vec<Count, float>> ToVector(const Value& value) {
    const auto* list = value.If<ValueList>();
    // The length must match exactly, which lets `ToColor` tell three channels from four.
    if (!list || list->items.size() != Count) return std::nullopt;
    glm::vec<Count, float> vector;
    for (int i = 0; i < Count; ++i) {
        const auto component = ToFloat(list->items[i]);
        if (!component) return std::nullopt;
        vector[i] = *component;
    }
    return vector;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    constexpr std::size_t kOpaqueLength = 7;
    constexpr std::size_t kTranslucentLength = 9;
    constexpr int kHexadecimal = 16;
    if (!text.starts_with('#') || (text.size() != kOpaqueLength && text.size() != kTranslucentLength))
        return std::nullopt;
    // Alpha starts at 1 and keeps it when the text has only six digits.
    std::array<float, 4> channels{1, 1, 1, 1};
    // Channel n has its digits at 2n + 1. "#ff8000" has 7 characters, so channels 0 to 2 are read
    // at 1, 3 and 5, and channel 3 would start at 7, which ends the loop. Its green, 80, is 128 of
    // 255, about 0.5.
    for (std::size_t channel = 0; 2 * channel + 1 < text.size(); ++channel) {
        const char* digits = text.data() + 2 * channel + 1;
        std::uint8_t byte = 0;
        // from_chars stops at the first character that is no digit and still succeeds for "f" in
        // "fg", so the test is whether both characters were used.
        if (std::from_chars(digits, digits + 2, byte, kHexadecimal).ptr != digits + 2) return std::nullopt;
        channels[channel] = static_cast<float>(byte) / std::numeric_limits<std::uint8_t>::max();
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> ToColor(const Value& value) {
    if (const auto* text = value.If<std::string>()) {
        // A text without '#' is the name of a palette colour.
        return text->starts_with('#') ? ParseHexColor(*text) : Palette::Find(*text);
    }
    if (const auto rgb = ToVector<3>(value)) return Color{rgb->r, rgb->g, rgb->b};
    if (const auto rgba = ToVector<4>(value)) return Color{rgba->r, rgba->g, rgba->b, rgba->a};
    return std::nullopt;
}

// Takes the value only if it is held as a T already, without converting.
template <class T>
std::optional<T> Exactly(const Value& value) {
    return value.Is<T>() ? std::optional(value.As<T>()) : std::nullopt;
}

/// The value as a T if it can be one, and what to tell the author if not.
template <class T>
std::pair<std::optional<T>, std::string_view> Convert(const Value& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return {Exactly<T>(value), "true or false"};
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        const std::int64_t whole = value.ToInteger().value_or(-1);
        // A missing or negative integer fails the first test. `Exactly` then still takes a number
        // that the value holds as unsigned, such as one above the signed maximum.
        return {whole >= 0 ? std::optional<T>(whole) : Exactly<T>(value), "a whole number, 0 or more"};
    } else if constexpr (std::is_same_v<T, float>) {
        return {ToFloat(value), "a number"};
    } else if constexpr (std::is_same_v<T, double>) {
        return {value.ToNumber(), "a number"};
    } else if constexpr (std::is_same_v<T, std::string>) {
        // The stored formats have a missing text, which we do not tell from an empty one.
        return {value.IsNone() ? std::optional<T>("") : Exactly<T>(value), "a text"};
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return {Exactly<T>(value), "a date and time"};
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        // A plain number is taken as seconds; anything else must be held as a time span already.
        return {value.IsNumber() ? FromSeconds(value.ToNumber().value_or(0)) : Exactly<T>(value),
                "a number of seconds"};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return {ToVector<2>(value), "a list of 2 numbers"};
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return {ToVector<3>(value), "a list of 3 numbers"};
    } else if constexpr (std::is_same_v<T, Vec4>) {
        return {ToVector<4>(value), "a list of 4 numbers"};
    } else if constexpr (std::is_same_v<T, Quat>) {
        const auto angles = ToVector<3>(value);
        return {angles ? std::optional(FromEuler(*angles)) : std::nullopt, "a list of 3 angles"};
    } else if constexpr (std::is_same_v<T, Color>) {
        return {ToColor(value), "a colour such as \"#rrggbb\""};
    } else if constexpr (std::is_same_v<T, ValueMap>) {
        return {Exactly<T>(value), "an object"};
    } else {
        // Of the types listed at the end, only `Value` itself gets here, and it takes whatever is
        // given.
        return {std::optional<T>(std::in_place, value), "anything"};
    }
}

// Reads a name, a number or a list of either, whose values are combined bit by bit: names for 1
// and 4 give 5, and an empty list gives 0. One unknown name fails the whole list. Numbers are not
// checked here; `ReadEnum` does that.
std::optional<std::int64_t> ToEnumValue(const Value& value, std::span<const Enumerator> enumerators) {
    if (const auto* name = value.If<std::string>()) {
        const auto found = std::ranges::find(enumerators, *name, &Enumerator::name);
        if (found == enumerators.end()) return std::nullopt;
        return found->value;
    }
    if (const auto* list = value.If<ValueList>()) {
        std::int64_t flags = 0;
        for (const Value& item : list->items) {
            const auto flag = ToEnumValue(item, enumerators);
            if (!flag) return std::nullopt;
            flags |= *flag;
        }
        return flags;
    }
    return value.ToInteger();
}

}  // namespace

std::optional<std::int64_t> ReadInteger(const Value& value, const Reader& reader, std::int64_t min, std::int64_t max) {
    const auto number = value.ToInteger();
    if (number && *number >= min && *number <= max) return number;
    // A whole number outside the range is answered with the range, anything else only with the
    // kind of number that is wanted.
    reader.Expected(value.IsInteger() ? fmt::format("a whole number from {} to {}", min, max) : "a whole number",
                    value);
    return std::nullopt;
}

std::optional<std::int32_t> ReadEnum(const Value& value, const Reader& reader, std::span<const Enumerator> enumerators,
                                     bool (*isValue)(std::int64_t)) {
    // A number, or names combined, that stands for no value would be kept as one all the same.
    if (const auto number = ToEnumValue(value, enumerators); number && isValue(*number))
        return static_cast<std::int32_t>(*number);
    std::vector<std::string_view> known;
    for (const Enumerator& enumerator : enumerators) known.push_back(enumerator.name);
    reader.Expected(fmt::format("one of {}", fmt::join(known, ", ")), value);
    return std::nullopt;
}

// Null stands for an empty reference as well as for a failed one; only the failed one has been
// reported to the reader.
Object* ReadAsset(const Value& value, const Reader& reader, const std::type_info& type, bool (*fits)(Object&)) {
    return Slot<AssetLibrary>().Resolve(value, reader, type, fits);
}

template <class T>
void ReadSimple(T& target, const Value& value, const Reader& reader) {
    auto [converted, expectation] = Convert<T>(value);
    // The type test is constant, so for fields other than colours this branch never runs. It names
    // the palette, because a text without '#' can only have failed as a palette name.
    if (const auto* name = value.If<std::string>();
        std::is_same_v<T, Color> && !converted && name && !name->starts_with('#')) {
        return reader.Fail(fmt::format("expected a colour, but Config/Palette.json has no colour \"{}\"", *name));
    }
    if (!converted) return reader.Expected(expectation, value);
    target = std::move(*converted);
}

template <class T>
Value WriteSimple(const T& source) {
    if constexpr (std::is_same_v<T, Quat>) {
        // Written as three angles, the form in which `Convert` reads a rotation.
        return WriteSimple(ToEuler(source));
    } else if constexpr (std::is_same_v<T, Color>) {
        // Written as four numbers whatever form it was read from: "#ff0000" comes back as the list
        // 1, 0, 0, 1, and a palette name is not kept.
        return WriteSimple(Vec4(source.r, source.g, source.b, source.a));
    } else if constexpr (std::is_convertible_v<T, Value>) {
        return source;
    } else {
        ValueList list;
        // The vector types give their own number of components, so one loop writes two, three or
        // four.
        for (int i = 0; i < T::length(); ++i) list.items.emplace_back(source[i]);
        return list;
    }
}

// Both templates are defined only in this file, so they must be instantiated here for each field
// type. A new type needs a line below, and a branch in `Convert` unless it should accept anything;
// without the line, its users fail to link.
#define ENGINE_SIMPLE_FIELD(T)                                 \
    template void ReadSimple(T&, const Value&, const Reader&); \
    template Value WriteSimple(const T&)

ENGINE_SIMPLE_FIELD(bool);
ENGINE_SIMPLE_FIELD(std::uint64_t);
ENGINE_SIMPLE_FIELD(float);
ENGINE_SIMPLE_FIELD(double);
ENGINE_SIMPLE_FIELD(std::string);
ENGINE_SIMPLE_FIELD(DateTime);
ENGINE_SIMPLE_FIELD(TimeSpan);
ENGINE_SIMPLE_FIELD(Vec2);
ENGINE_SIMPLE_FIELD(Vec3);
ENGINE_SIMPLE_FIELD(Vec4);
ENGINE_SIMPLE_FIELD(Quat);
ENGINE_SIMPLE_FIELD(Color);
ENGINE_SIMPLE_FIELD(Value);
ENGINE_SIMPLE_FIELD(ValueMap);

}  // namespace Engine::Detail
