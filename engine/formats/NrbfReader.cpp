/*
 * Turns a stream into a tree of values in two passes. Graph first parses the records and checks
 * the references between them; Builder then walks from the root, turning each item into a value
 * and each reference into a copy of its object. Lists and dictionaries are known by their type
 * names and rebuilt from their inner members, while other classes become records. One memory
 * budget, set by the size of the input, is shared by the whole walk, and `_path` holds the open
 * objects so that cycles are found. Failures throw an Error.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <tuple>

#include "engine/formats/Nrbf.h"
#include "engine/formats/NrbfGraph.h"
#include "engine/formats/NrbfTypeNames.h"

namespace Engine::Nrbf {
namespace {

using Item = Graph::Item;
using Node = Graph::Node;

// A value is a copy of each object for each reference to it, and a run of nulls has any length, so a few bytes could
// describe gigabytes. Honest data needs most for a record of booleans: two values and a name for each byte.
constexpr std::size_t kMemoryForEachByte = 4 * sizeof(Value);
// This 1 MiB is granted whatever the size: a stream of 100 bytes may use 1,048,576 bytes and 400
// times the size of a Value.
constexpr std::size_t kMemoryForAnyInput = std::size_t{1} << 20U;

[[noreturn]] void Fail(std::string_view what) {
    throw Error(fmt::format("The stored data {}.", what));
}

// Takes the lowest bytes, which hold the number as Graph stored it. An Int8 of -1 arrives as 255
// and becomes -1 again here.
template <class T>
T FromBits(std::int64_t bits) {
    T number;
    std::memcpy(&number, &bits, sizeof(T));
    return number;
}

DateTime ToDate(std::uint64_t bits) {
    // Sixty-two bits can hold more than the last tick, so the range is still checked once the kind
    // is masked off.
    const std::uint64_t ticks = bits & ((std::uint64_t{1} << kDateKindShift) - 1);
    if (std::cmp_greater(ticks, kLastTick)) Fail("has a date after the year 9999");
    // The fourth kind is a local time in the hour that the end of summer time repeats.
    return {static_cast<std::int64_t>(ticks),
            std::min(static_cast<DateTime::Kind>(bits >> kDateKindShift), DateTime::Kind::Local)};
}

Value ToPrimitive(const Item& item) {
    switch (item.primitive) {
        case Value::Kind::Bool: return item.bits != 0;
        case Value::Kind::Int8: return FromBits<std::int8_t>(item.bits);
        case Value::Kind::UInt8: return FromBits<std::uint8_t>(item.bits);
        case Value::Kind::Int16: return FromBits<std::int16_t>(item.bits);
        case Value::Kind::UInt16: return FromBits<std::uint16_t>(item.bits);
        case Value::Kind::Int32: return FromBits<std::int32_t>(item.bits);
        case Value::Kind::UInt32: return FromBits<std::uint32_t>(item.bits);
        case Value::Kind::UInt64: return FromBits<std::uint64_t>(item.bits);
        case Value::Kind::Float: return FromBits<float>(item.bits);
        case Value::Kind::Double: return FromBits<double>(item.bits);
        case Value::Kind::TimeSpan: return TimeSpan(item.bits);
        case Value::Kind::DateTime: return ToDate(FromBits<std::uint64_t>(item.bits));
        default: return item.bits;
    }
}

// Sorting brings equal keys together, so one pass over neighbours finds a repeat. The kind is
// compared first, so the same number in two kinds makes two keys. Texts without a number share the
// number 0 and are told apart by their characters.
void CheckKeys(const ValueMap& map) {
    std::vector<std::tuple<Value::Kind, std::int64_t, std::string_view>> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map) {
        const auto* const text = key.If<std::string>();
        const std::optional<std::int64_t> number = key.ToInteger();
        if (!text && !number) Fail("has a dictionary whose keys are neither texts nor integers");
        keys.emplace_back(key.GetKind(), number.value_or(0), text ? std::string_view(*text) : "");
    }
    std::ranges::sort(keys);
    if (std::ranges::adjacent_find(keys) != keys.end()) Fail("has a dictionary with one key twice");
}

/// A value says "the usual type" with an empty name.
std::string Unless(std::string_view usual, std::string_view typeName) {
    return std::string(typeName == usual ? "" : typeName);
}

/// Turns a graph into a tree of values.
class Builder {
public:
    explicit Builder(std::string_view bytes)
        : _graph(bytes), _memoryLeft(kMemoryForAnyInput + bytes.size() * kMemoryForEachByte) {}

    Value BuildRoot() { return Build(_graph.Root()); }

private:
    // Checked before subtracting, as the budget is unsigned and would wrap. Nothing is ever given
    // back.
    void Spend(std::size_t memory) {
        if (memory > _memoryLeft) Fail("describes far more than it holds");
        _memoryLeft -= memory;
    }

    Value Build(const Item& item) {
        Spend(sizeof(Value));
        if (item.kind == Item::Kind::Nulls) return {};
        if (item.kind == Item::Kind::Primitive) return ToPrimitive(item);

        const Node& node = _graph.Target(item);
        if (node.kind == Node::Kind::Text) {
            Spend(node.text.size());
            return node.text;
        }
        // Only the object's own ancestors matter: two members may refer to the same object, and
        // each gets its copy.
        if (std::ranges::find(_path, &node) != _path.end()) Fail("contains itself");
        // Graph limits nesting in the bytes, but objects that lie side by side there can still
        // form a long chain of references.
        if (std::ssize(_path) == kDeepestNesting) Fail("is nested too deeply");
        _path.push_back(&node);
        Value value = BuildObject(node);
        _path.pop_back();
        return value;
    }

    Value BuildObject(const Node& node) {
        const std::string& typeName = node.layout->typeName;
        Spend(typeName.size());
        // Arrays must come first. An array's layout names the type of its items, so an array of
        // lists would pass for a list below.
        if (node.kind == Node::Kind::Array) {
            return ValueList{BuildItems(node, std::numeric_limits<std::size_t>::max()), Unless(kObjectType, typeName),
                             true};
        }
        if (const auto types = GenericArguments(typeName, kDictionaryType); types.size() == 2) {
            return BuildMap(node, types[0], types[1]);
        }
        if (const auto types = GenericArguments(typeName, kListType); types.size() == 1)
            return BuildList(node, types[0]);

        ValueRecord record{.typeName = typeName};
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            const std::string_view name = node.layout->members[i].name;
            Spend(sizeof(Value) + name.size());
            record.members.Append(name, Build(node.items[i]));
        }
        return record;
    }

    // Stops at `most`, even within a run of nulls. For a list of size 3 whose array holds two
    // references and a run of six nulls, it builds the two and one null, and the spare places cost
    // nothing.
    std::vector<Value> BuildItems(const Node& array, std::size_t most) {
        std::vector<Value> items;
        for (const Item& item : array.items) {
            const std::size_t places = item.kind == Item::Kind::Nulls ? static_cast<std::size_t>(item.bits) : 1;
            for (std::size_t i = 0; i < places && items.size() < most; ++i) items.push_back(Build(item));
            if (items.size() == most) break;
        }
        return items;
    }

    /// A list's array is as long as its capacity.
    ValueList BuildList(const Node& list, std::string_view itemType) {
        const Item& size = MemberOf(list, "_size");
        // Nulls and references have the primitive kind `None`, so this one test refuses them too.
        if (size.primitive != Value::Kind::Int32) Fail("has a list without a size");
        // The sign is not carried up: a size of -1 reads as 4294967295 and fails below for want of
        // items.
        const auto count = static_cast<std::size_t>(size.bits);
        ValueList result{BuildItems(Follow(MemberOf(list, "_items"), Node::Kind::Array), count),
                         Unless(kObjectType, itemType)};
        if (result.items.size() != count) Fail("has a list that is longer than its items");
        return result;
    }

    ValueMap BuildMap(const Node& dictionary, std::string_view keyType, std::string_view valueType) {
        ValueMap map;
        map.keyType = Unless(kStringType, keyType);
        map.valueType = Unless(kObjectType, valueType);
        // One that never held anything is written without pairs, and with no room for any.
        if (!FindMember(dictionary, "KeyValuePairs") && MemberOf(dictionary, "HashSize").bits == 0) return map;
        // If the pairs are missing although the dictionary has room, MemberOf fails here.
        for (const Item& item : Follow(MemberOf(dictionary, "KeyValuePairs"), Node::Kind::Array).items) {
            const Node& pair = Follow(item, Node::Kind::Class);
            Value key = Build(MemberOf(pair, "key"));
            map.Append(std::move(key), Build(MemberOf(pair, "value")));
        }
        CheckKeys(map);
        return map;
    }

    const Item* FindMember(const Node& object, std::string_view name) {
        // The search is paid for as well, since many references may lead to one object with many
        // members. An item's index is that of its member.
        Spend(object.items.size());
        const auto& members = object.layout->members;
        const auto found = std::ranges::find(members, name, &Graph::Member::name);
        return found == members.end() ? nullptr : &object.items[static_cast<std::size_t>(found - members.begin())];
    }

    const Item& MemberOf(const Node& object, std::string_view name) {
        const Item* const item = FindMember(object, name);
        if (!item) Fail(fmt::format("has a collection without its member {}", name));
        return *item;
    }

    const Node& Follow(const Item& item, Node::Kind kind) const {
        // Only a reference's bits are an id, so a null or a primitive must not reach Target.
        if (item.kind == Item::Kind::Reference) {
            if (const Node& node = _graph.Target(item); node.kind == kind) return node;
        }
        Fail("has a collection whose contents are of the wrong kind");
    }

    Graph _graph;
    std::size_t _memoryLeft;
    /// The objects being built, from the root down.
    std::vector<const Node*> _path;
};

}  // namespace

Value Read(std::string_view bytes) {
    return Builder(bytes).BuildRoot();
}

}  // namespace Engine::Nrbf
