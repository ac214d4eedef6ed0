#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Description.h"
#include "engine/core/Math.h"
#include "engine/core/Names.h"
#include "engine/core/Ref.h"

// How each type of field looks as a `Value`. Include engine/assets/Fields.h rather than this.
namespace Engine {

/// `static void Read(T&, const Value&, const Reader&)` and `static Value Write(const T&)`.
/// Specialise it for a type with a form of its own; a plain record only needs a `Describe`.
template <class T>
struct Codec;

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
const Description& DescriptionOf();

template <class T>
Value ToValue(const T& source) {
    return Codec<T>::Write(source);
}

/// Throws `DataError` unless the whole value fits. `source` names the value in that error.
template <class T>
T FromValue(const Value& value, std::string_view source = "value") {
    Problems problems;
    T result{};
    Codec<T>::Read(result, value, Reader(source, problems));
    if (!problems.empty()) throw DataError(std::move(problems));
    return result;
}

namespace Detail {

// Each reports what does not fit, and then gives nothing.
std::optional<std::int64_t> ReadInteger(const Value& value, const Reader& reader, std::int64_t min, std::int64_t max);
/// An enumerator's name, a list of names as flags, or a number; the value must be one that `isValue` takes.
std::optional<std::int32_t> ReadEnum(const Value& value, const Reader& reader, std::span<const Enumerator> enumerators,
                                     bool (*isValue)(std::int64_t));
/// An asset for a path or an inline description; null for none.
Object* ReadAsset(const Value& value, const Reader& reader, const std::type_info& type, bool (*fits)(Object&));
/// The object at a path, or the first of its components that fits; null for none.
Object* ReadSceneReference(const Value& value, const Reader& reader, const std::type_info& type, bool (*fits)(Object&));

template <class T>
std::string StoredTypeOf() {
    if constexpr (Described<T>) {
        return DescriptionOf<T>().storedName;
    } else {
        return std::string(StoredTypeName(ToValue(T{}).GetKind()));
    }
}

}  // namespace Detail

/// The types whose two functions stand in Codec.cpp. A rotation is three Euler angles; a time span is seconds.
template <class T>
concept SimpleField =
    std::same_as<T, bool> || std::same_as<T, std::uint64_t> || std::same_as<T, float> || std::same_as<T, double> ||
    std::same_as<T, std::string> || std::same_as<T, DateTime> || std::same_as<T, TimeSpan> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Vec4> || std::same_as<T, Quat> || std::same_as<T, Color> ||
    std::same_as<T, Value> || std::same_as<T, ValueMap>;

namespace Detail {
template <class T>
void ReadSimple(T& target, const Value& value, const Reader& reader);
template <class T>
Value WriteSimple(const T& source);
}  // namespace Detail

template <SimpleField T>
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reader& reader) { Detail::ReadSimple(target, value, reader); }
    static Value Write(const T& source) { return Detail::WriteSimple(source); }
};

template <class T>
    requires(std::integral<T> && !SimpleField<T>)
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reader& reader) {
        using Limits = std::numeric_limits<T>;
        if (const auto read = Detail::ReadInteger(value, reader, Limits::min(), Limits::max())) {
            target = static_cast<T>(*read);
        }
    }
    static Value Write(const T& source) { return source; }
};

/// An enumerator's name or a number; a list of names is their flags combined.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reader& reader) {
        if (const auto read = Detail::ReadEnum(value, reader, kEnumerators<T>, &IsEnumValue<T>))
            target = static_cast<T>(*read);
    }
    static Value Write(const T& source) { return static_cast<std::int32_t>(source); }
};

template <Described T>
struct Codec<T> {
    static void Read(T& target, const Value& value, const Reader& reader) {
        DescriptionOf<T>().Read(&target, value, reader);
    }
    static Value Write(const T& source) { return DescriptionOf<T>().Write(&source); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, const Reader& reader) {
        target.reset();
        if (!value.IsNone()) Codec<T>::Read(target.emplace(T{}), value, reader);
    }
    static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& target, const Value& value, const Reader& reader) {
        const auto* list = value.If<ValueList>();
        if (!list) return reader.Expected("a list", value);
        target.clear();
        for (const Value& item : list->items) {
            T element{};
            Codec<T>::Read(element, item, reader.At(target.size()));
            target.push_back(std::move(element));
        }
    }
    static Value Write(const std::vector<T>& source) {
        ValueList list{{}, Detail::StoredTypeOf<T>()};
        for (const T& element : source) list.items.push_back(ToValue(element));
        return list;
    }
};

/// A map in the order of its data; `std::map` reads the same form.
template <class Key, class T>
using OrderedMap = std::vector<std::pair<Key, T>>;

namespace Detail {

template <class Map, class Key, class T>
struct MapCodec {
    static void Read(Map& target, const Value& value, const Reader& reader) {
        const auto* map = value.If<ValueMap>();
        if (!map) return reader.Expected("an object", value);
        target.clear();
        for (const ValueEntry& entry : *map) {
            const auto* name = entry.key.If<std::string>();
            const Reader place = name ? reader.At(*name) : reader.At(target.size());
            std::pair<Key, T> element{};
            Codec<Key>::Read(element.first, entry.key, place);
            Codec<T>::Read(element.second, entry.value, place);
            target.insert(target.end(), std::move(element));
        }
    }
    static Value Write(const Map& source) {
        ValueMap map;
        map.keyType = StoredTypeOf<Key>();
        map.valueType = StoredTypeOf<T>();
        for (const auto& [key, element] : source) map.Append(ToValue(key), ToValue(element));
        return map;
    }
};

}  // namespace Detail

template <class Key, class T>
struct Codec<OrderedMap<Key, T>> : Detail::MapCodec<OrderedMap<Key, T>, Key, T> {};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> : Detail::MapCodec<std::map<Key, T, Less>, Key, T> {};

/// To an asset: its path, or the asset itself written in place. To an object or a component: the object's path.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& target, const Value& value, const Reader& reader) {
        constexpr auto read = std::is_base_of_v<Asset, T> ? &Detail::ReadAsset : &Detail::ReadSceneReference;
        Object* found =
            read(value, reader, typeid(T), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; });
        target = found ? Ref<T>(dynamic_cast<T*>(found), *found) : Ref<T>();
    }
    static Value Write(const Ref<T>&) { return {}; }
};

template <class T>
inline constexpr ErasedCodec kErasedCodec{
    typeid(T),
    std::is_enum_v<T>,
    [](void* target, const Value& value, const Reader& reader) {
        Codec<T>::Read(*static_cast<T*>(target), value, reader);
    },
    [](void* target, const Value& value, const Reader& reader) {
        const std::size_t before = reader.ProblemCount();
        T fresh{};
        Codec<T>::Read(fresh, value, reader);
        if (reader.ProblemCount() == before) *static_cast<T*>(target) = std::move(fresh);
    },
    [](const void* source) { return ToValue(*static_cast<const T*>(source)); },
};

}  // namespace Engine
