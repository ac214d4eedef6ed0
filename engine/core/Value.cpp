/*
 * Stores dynamic data in a variant whose index doubles as the kind, and maps as a vector of
 * entries in insertion order. Find compares whole values and serves At, Set and Has, while Member
 * compares texts directly. Pointers and references to a map's values last only until entries are
 * added or removed, since the vector may move them.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "engine/core/Json.h"
#include "engine/core/Names.h"

namespace Engine {

bool ValueList::operator==(const ValueList& other) const {
    return items == other.items;
}

// Defaulted here because ValueEntry is still incomplete inside the class, and the vector's members
// need it whole.
ValueMap::ValueMap() = default;

ValueMap::ValueMap(std::initializer_list<ValueEntry> entries) {
    // For a repeated key the last value wins in the first one's place: a=1, b=2, a=3 gives a=3,
    // b=2.
    for (const ValueEntry& entry : entries) Set(entry.key, entry.value);
}

const Value* ValueMap::Find(const Value& key) const {
    // Equality includes the kind, so an Int32 key 5 is not found by an Int64 5.
    const auto entry = std::ranges::find(_entries, key, &ValueEntry::key);
    return entry == _entries.end() ? nullptr : &entry->value;
}

Value* ValueMap::Find(const Value& key) {
    // Casting const away is allowed because this overload runs only on a map that is not const
    // itself.
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value* ValueMap::Member(std::string_view key) const {
    for (const ValueEntry& entry : _entries) {
        const auto* text = entry.key.If<std::string>();
        if (text && *text == key) return &entry.value;
    }
    return nullptr;
}

const Value& ValueMap::At(const Value& key) const {
    if (const Value* found = Find(key)) return *found;
    throw std::out_of_range("The map has no key " + ToJson(key) + ".");
}

Value& ValueMap::Set(Value key, Value value) {
    // Both parameters are the function's own copies, so a caller may pass a key or value that
    // lives in this very map.
    if (Value* existing = Find(key)) return *existing = std::move(value);
    return Append(std::move(key), std::move(value));
}

Value& ValueMap::Append(Value key, Value value) {
    // No check for duplicates: a second entry with the same key would stay hidden behind the first
    // in every look-up, yet be seen when iterating.
    _entries.push_back({std::move(key), std::move(value)});
    return _entries.back().value;
}

bool ValueMap::Remove(const Value& key) {
    const auto entry = std::ranges::find(_entries, key, &ValueEntry::key);
    if (entry == _entries.end()) return false;
    _entries.erase(entry);
    return true;
}

std::size_t ValueMap::size() const {
    return _entries.size();
}

bool ValueMap::empty() const {
    return _entries.empty();
}

const ValueEntry* ValueMap::begin() const {
    return _entries.data();
}

const ValueEntry* ValueMap::end() const {
    return _entries.data() + _entries.size();
}

bool ValueMap::operator==(const ValueMap& other) const {
    // Order counts: the same entries inserted in another order make an unequal map.
    return _entries == other._entries;
}

Value::Value() = default;
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
// Without this overload a literal would be ambiguous between the string and the view. The pointer
// must not be null.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(DateTime time) : _data(time) {}
Value::Value(TimeSpan span) : _data(span) {}
Value::Value(ValueList list) : _data(std::move(list)) {}
Value::Value(ValueMap map) : _data(std::move(map)) {}
Value::Value(ValueRecord record) : _data(std::move(record)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Both go through a temporary, because `other` may be an item of this very value.
Value& Value::operator=(const Value& other) {
    _data = Variant(other._data);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    _data = Variant(std::move(other._data));
    return *this;
}

std::optional<std::int64_t> Value::ToInteger() const {
    return std::visit(
        []<class T>(const T& held) -> std::optional<std::int64_t> {
            // A bool is an integral type in C++, hence its exclusion. A UInt64 of
            // 9223372036854775808 or more does not fit and gives nothing.
            if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                if (std::in_range<std::int64_t>(held)) return static_cast<std::int64_t>(held);
            }
            return std::nullopt;
        },
        _data);
}

std::optional<double> Value::ToNumber() const {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
            // ToInteger keeps them exact.
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) return static_cast<double>(held);
            return std::nullopt;
        },
        _data);
}

const ValueMap* Value::Members() const {
    const auto* record = If<ValueRecord>();
    return record ? &record->members : If<ValueMap>();
}

bool Value::operator==(const Value& other) const {
    // The variant compares its index first, so an Int32 1 and a Double 1.0 differ.
    return _data == other._data;
}

void Value::ThrowWrongKind(Kind wanted) const {
    throw WrongValueKind("A value of kind " + EnumName(GetKind()) + " was taken for " + EnumName(wanted) + ".");
}

std::string_view StoredTypeName(Value::Kind kind) {
    // In the order of Value::Kind.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(Value::Kind::Record) + 1> kNames{
        "",
        "System.Boolean",
        "System.SByte",
        "System.Byte",
        "System.Int16",
        "System.UInt16",
        "System.Int32",
        "System.UInt32",
        "System.Int64",
        "System.UInt64",
        "System.Single",
        "System.Double",
        "System.String",
        "System.DateTime",
        "System.TimeSpan"};
    // The array is sized by the last kind, so List, Map and Record, which have no name listed,
    // yield empty views. A kind added to the enumeration needs its name at the same position.
    return kNames[static_cast<std::size_t>(kind)];
}

}  // namespace Engine
