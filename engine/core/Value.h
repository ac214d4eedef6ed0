#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"

namespace Engine {

class Value;
struct ValueEntry;

/// Thrown when a value is taken for a kind that it is not.
class WrongValueKind : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ValueList {
    std::vector<Value> items;
    /// The stored type name of the items; empty for any type. Not compared.
    std::string itemType{};
    /// Stored as an array and not as a list. Not compared.
    bool isArray = false;

    bool operator==(const ValueList& other) const;
};

/// A map that keeps its insertion order. Keys are texts or integers; a look-up walks the entries.
class ValueMap {
public:
    ValueMap();
    ValueMap(std::initializer_list<ValueEntry> entries);

    /// Null when the key is missing.
    const Value* Find(const Value& key) const;
    Value* Find(const Value& key);
    /// The same for a text key, without making a `Value` of it.
    const Value* Member(std::string_view key) const;
    /// Throws `std::out_of_range` when the key is missing.
    const Value& At(const Value& key) const;
    bool Has(const Value& key) const { return Find(key) != nullptr; }
    /// Replaces the key's value where it stands, or appends the entry.
    Value& Set(Value key, Value value);
    /// For a key known to be new.
    Value& Append(Value key, Value value);
    bool Remove(const Value& key);

    std::size_t size() const;
    bool empty() const;
    const ValueEntry* begin() const;
    const ValueEntry* end() const;
    bool operator==(const ValueMap& other) const;

    /// The stored type names of keys and values; empty for text keys and for values of any type. Not compared.
    std::string keyType;
    std::string valueType;

private:
    std::vector<ValueEntry> _entries;
};

/// An instance of a named stored type.
struct ValueRecord {
    std::string typeName;
    ValueMap members{};

    bool operator==(const ValueRecord&) const = default;
};

/// Dynamic data: what JSON, the stores, the save file and analytics parameters are made of. Copies are deep.
class Value {
public:
    using Variant = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                                 std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, std::string,
                                 DateTime, TimeSpan, ValueList, ValueMap, ValueRecord>;
    /// In the order of `Variant`.
    enum class Kind : std::uint8_t {
        None,
        Bool,
        Int8,
        UInt8,
        Int16,
        UInt16,
        Int32,
        UInt32,
        Int64,
        UInt64,
        Float,
        Double,
        Text,
        DateTime,
        TimeSpan,
        List,
        Map,
        Record,
    };

    Value();
    Value(std::nullptr_t) : Value() {}
    template <class T>
        requires std::is_arithmetic_v<T>
    Value(T number) : _data(std::in_place_type<T>, number) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(DateTime time);
    Value(TimeSpan span);
    Value(ValueList list);
    Value(ValueMap map);
    Value(ValueRecord record);

    // Out of line, because the variant's are costly to compile.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }
    bool IsInteger() const { return GetKind() >= Kind::Int8 && GetKind() <= Kind::UInt64; }
    bool IsNumber() const { return GetKind() >= Kind::Int8 && GetKind() <= Kind::Double; }

    // Exact kinds only: an Int64 is not an Int32.
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_data);
    }
    template <class T>
    const T* If() const {
        return std::get_if<T>(&_data);
    }
    template <class T>
    T* If() {
        return std::get_if<T>(&_data);
    }
    template <class T>
    const T& As() const {
        if (!Is<T>()) ThrowWrongKind(Value(T{}).GetKind());
        return *If<T>();
    }
    template <class T>
    T& As() {
        return const_cast<T&>(std::as_const(*this).As<T>());
    }

    /// Any integer that fits, whatever its width.
    std::optional<std::int64_t> ToInteger() const;
    /// Any number.
    std::optional<double> ToNumber() const;
    /// A map's entries or a record's members; null for any other kind.
    const ValueMap* Members() const;

    const Variant& Data() const { return _data; }
    /// Equal kinds and equal contents.
    bool operator==(const Value& other) const;

private:
    [[noreturn]] void ThrowWrongKind(Kind wanted) const;

    Variant _data;
};

struct ValueEntry {
    Value key;
    Value value;

    bool operator==(const ValueEntry&) const = default;
};

/// The type name under which the stored formats know a simple kind ("System.Int32"); empty for the other kinds.
std::string_view StoredTypeName(Value::Kind kind);

}  // namespace Engine
