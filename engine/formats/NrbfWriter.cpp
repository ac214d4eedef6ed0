/*
 * Turns a tree of values into a stream of numbered objects. Write queues the root and then runs
 * the queued jobs in turn; a job writes one object and, through Put and Postpone, queues the
 * objects it refers to. The id is taken when a job is queued, so a reference can be written before
 * its target. Maps and lists are stored as the system's generic collections, each split into a
 * main object and further ones for its contents. Jobs point into the tree, which must stay
 * unchanged until the end.
 */
#include <fmt/format.h>

#include <deque>
#include <map>

#include "engine/formats/Nrbf.h"
#include "engine/formats/NrbfStream.h"
#include "engine/formats/NrbfTypeNames.h"

namespace Engine::Nrbf {
namespace {

using Member = Stream::Member;

std::string_view Or(std::string_view typeName, std::string_view usual) {
    return typeName.empty() ? usual : typeName;
}

std::string_view KeyTypeOf(const ValueMap& map) {
    // Without a declared type the first key speaks for all of them, and Put refuses a later one of
    // another kind. An empty map counts as one with text keys.
    const bool integers = !map.empty() && map.begin()->key.IsInteger();
    return Or(map.keyType, integers ? StoredTypeName(map.begin()->key.GetKind()) : kStringType);
}

std::string TypeNameOf(const Value& value) {
    if (const auto* const map = value.If<ValueMap>()) {
        return GenericName(kDictionaryType, {KeyTypeOf(*map), Or(map->valueType, kObjectType)});
    }
    if (const auto* const list = value.If<ValueList>()) {
        const std::string_view itemType = Or(list->itemType, kObjectType);
        return list->isArray ? std::string(itemType).append(kArraySuffix) : GenericName(kListType, {itemType});
    }
    if (const auto* const record = value.If<ValueRecord>()) return record->typeName;
    return std::string(Or(StoredTypeName(value.GetKind()), kObjectType));
}

/// The room that a reader makes for the entries: a prime, a little more than doubled until they fit.
std::int32_t HashSize(std::size_t count) {
    // Testing odd factors is enough, as 2 * size + 1 is odd and steps of 2 keep it so.
    const auto isPrime = [](std::size_t odd) {
        for (std::size_t factor = 3; factor * factor <= odd; factor += 2) {
            if (odd % factor == 0) return false;
        }
        return true;
    };
    // No entries give 0 and one to three give 3. For 8 entries 3 becomes 7, then 15, which is not
    // prime, so 17.
    std::size_t size = count == 0 ? 0 : 3;
    while (size < count) {
        size = 2 * size + 1;
        while (!isPrime(size)) size += 2;
    }
    return static_cast<std::int32_t>(size);
}

/// Writes breadth first: an object refers to those within it, which follow in the order they were met. Texts,
/// primitives and a dictionary's pairs stand in place. Every mention of an object uses up an id, also a second one.
class Writer {
public:
    std::string Write(const Value& root) {
        if (const auto* const text = root.If<std::string>()) {
            _stream.PutString(*text);
        } else {
            _waiting.push_back({&Writer::WriteObject, &root, _stream.NextId(), 1});
        }
        // A job leaves the queue only after it has run. Those it adds at the back do not move it,
        // so its reference to itself stays good.
        for (; !_waiting.empty(); _waiting.pop_front()) (this->*_waiting.front().write)(_waiting.front());
        return _stream.Finish();
    }

private:
    struct Job {
        void (Writer::*write)(const Job&);
        const Value* value;
        ObjectId id;
        int depth;
    };

    ObjectId Postpone(void (Writer::*write)(const Job&), const Value& value, int depth) {
        // Checked before an id is taken. Only values within values add to the depth; the helper
        // objects of one list or dictionary share its depth.
        if (depth > kDeepestNesting) throw Error("A value is nested too deeply to be stored.");
        return _waiting.emplace_back(Job{write, &value, _stream.NextId(), depth}).id;
    }

    /// As a member or an item of that declared type.
    void Put(const Value& value, std::string_view typeName, int depth) {
        const Value::Kind primitive = PrimitiveNamed(typeName);
        // A text type also takes none, a primitive type takes just its own kind, and any other
        // name takes every value. So a text put as a System.Int32 throws, but a map put as a
        // System.Object passes.
        const bool fits = typeName == kStringType ? value.IsNone() || value.Is<std::string>()
                                                  : primitive == Value::Kind::None || primitive == value.GetKind();
        if (!fits) throw Error(fmt::format("A {} cannot be stored as a {}.", TypeNameOf(value), typeName));

        if (primitive != Value::Kind::None) {
            _stream.PutPrimitive(value);
        } else if (value.IsNone()) {
            _stream.PutNull();
        } else if (const auto* const text = value.If<std::string>()) {
            _stream.PutString(*text);
        } else if (value.Members() || value.Is<ValueList>()) {
            _stream.PutReference(Postpone(&Writer::WriteObject, value, depth + 1));
        } else {
            // What is left is a primitive under a type that does not tell its kind, such as an
            // integer under System.Object, so its own type goes with it.
            _stream.PutTypedPrimitive(value);
        }
    }

    void PutCount(std::size_t count) { _stream.PutPrimitive(static_cast<std::int32_t>(count)); }

    // Write queues any root but a text unchecked, so a root that is, say, an integer is refused
    // here.
    void WriteObject(const Job& job) {
        switch (job.value->GetKind()) {
            case Value::Kind::Map: WriteDictionary(job); break;
            case Value::Kind::Record: WriteRecord(job); break;
            case Value::Kind::List: job.value->As<ValueList>().isArray ? WriteItems(job) : WriteList(job); break;
            default: throw Error("Only a map, a list, a record or a text can be the root of stored data.");
        }
    }

    void WriteRecord(const Job& job) {
        const auto& [typeName, values] = job.value->As<ValueRecord>();
        // Names of these two collections are kept for maps and lists, which are laid out
        // differently. The test is on the start, as the arguments follow.
        if (typeName.empty() || typeName.starts_with(kDictionaryType) || typeName.starts_with(kListType)) {
            throw Error(fmt::format("A record cannot be stored under the type name \"{}\".", typeName));
        }
        // A deque does not move its strings as it grows, so the members stay good even if they
        // merely refer to them.
        std::deque<std::string> types;
        std::vector<Member> members;
        for (const auto& [name, value] : values) {
            if (!name.Is<std::string>()) throw Error(fmt::format("A member of a {} has no name.", typeName));
            members.push_back({name.As<std::string>(), types.emplace_back(TypeNameOf(value))});
        }
        _stream.BeginClass(job.id, typeName, members);
        // Values follow in the order of the members, each under the type just declared for it.
        for (auto type = types.begin(); const auto& [name, value] : values) Put(value, *type++, job.depth);
    }

    void WriteList(const Job& job) {
        const auto& list = job.value->As<ValueList>();
        const std::string arrayType = std::string(Or(list.itemType, kObjectType)).append(kArraySuffix);
        const std::array<Member, 3> members = {
            {{"_items", arrayType}, {"_size", kInt32Type}, {"_version", kInt32Type}}};
        _stream.BeginClass(job.id, TypeNameOf(*job.value), members);
        // The items form an array object of their own, written later from this same value. The
        // three values must keep the order of `members`.
        _stream.PutReference(Postpone(&Writer::WriteItems, *job.value, job.depth));
        PutCount(list.items.size());
        PutCount(list.items.size());  // The version counts changes: one for each item added.
    }

    void WriteItems(const Job& job) {
        const auto& list = job.value->As<ValueList>();
        const std::string_view itemType = Or(list.itemType, kObjectType);
        _stream.BeginArray(job.id, itemType, list.items.size());
        for (const Value& item : list.items) Put(item, itemType, job.depth);
    }

    void WriteDictionary(const Job& job) {
        const auto& map = job.value->As<ValueMap>();
        const std::string comparerType = GenericName(kComparerType, {KeyTypeOf(map)});
        const std::string pairsType = PairTypeOf(map).append(kArraySuffix);
        const std::array<Member, 4> members = {{{"Version", kInt32Type},
                                                {"Comparer", comparerType},
                                                {"HashSize", kInt32Type},
                                                {"KeyValuePairs", pairsType}}};
        // An empty dictionary has no "KeyValuePairs" member at all, so the reference to the pairs
        // further down is left out under the same condition.
        _stream.BeginClass(job.id, TypeNameOf(*job.value),
                           std::span(members).first(members.size() - (map.empty() ? 1 : 0)));
        PutCount(map.size());

        // All dictionaries with one type of key share a comparer.
        const auto [comparer, isNew] = _comparers.try_emplace(KeyTypeOf(map));
        // The first dictionary with a key type queues the comparer and records its id. A later one
        // takes a number only to use it up, and refers to the recorded id.
        const ObjectId id = isNew ? Postpone(&Writer::WriteComparer, *job.value, job.depth) : _stream.NextId();
        if (isNew) comparer->second = id;
        _stream.PutReference(comparer->second);

        _stream.PutPrimitive(HashSize(map.size()));
        if (!map.empty()) _stream.PutReference(Postpone(&Writer::WritePairs, *job.value, job.depth));
    }

    void WriteComparer(const Job& job) {
        // It has no members: its type name says everything, and the map is used only to find the
        // key type.
        _stream.BeginClass(job.id, GenericName(kComparerType, {KeyTypeOf(job.value->As<ValueMap>())}), {});
    }

    void WritePairs(const Job& job) {
        const auto& map = job.value->As<ValueMap>();
        const std::string_view keyType = KeyTypeOf(map);
        const std::string_view valueType = Or(map.valueType, kObjectType);
        const std::string pairType = PairTypeOf(map);
        _stream.BeginArray(job.id, pairType, map.size());
        // Zero until the first pair of this type is written. Since it refers to the writer's own
        // table, a later dictionary with the same pair type reuses the layout too.
        ObjectId& layout = _pairLayouts[pairType];
        for (const auto& [key, value] : map) {
            if (!key.Is<std::string>() && !key.ToInteger()) throw Error("A stored key must be a text or an integer.");
            // An object that stands in place has a negative id.
            const ObjectId id = -_stream.NextId();
            if (const auto* const record = value.If<ValueRecord>()) _stream.NeedLibraryOf(record->typeName);
            if (layout != 0) {
                _stream.BeginClassLike(id, layout);
            } else {
                // A first value that is a dictionary lends its type to the layout; later ones are not bound by it.
                const bool lends = valueType == kObjectType && value.Is<ValueMap>();
                const std::string declared = lends ? TypeNameOf(value) : std::string(valueType);
                layout =
                    _stream.BeginClass(id, pairType, std::to_array<Member>({{"key", keyType}, {"value", declared}}));
            }
            Put(key, keyType, job.depth);
            // Goes by the map's value type and not by `declared`. Thus an integer that follows a
            // dictionary in a map of System.Object is still written with its own type.
            Put(value, valueType, job.depth);
        }
    }

    static std::string PairTypeOf(const ValueMap& map) {
        return GenericName(kPairType, {KeyTypeOf(map), Or(map.valueType, kObjectType)});
    }

    Stream _stream;
    std::deque<Job> _waiting;
    // The keys are views that may point into the maps being written, which therefore have to
    // outlive the writer.
    std::map<std::string_view, ObjectId> _comparers;
    std::map<std::string, ObjectId> _pairLayouts;
};

}  // namespace

std::string Write(const Value& root) {
    // A new writer for each call, so that ids, comparers and layouts start afresh.
    return Writer().Write(root);
}

}  // namespace Engine::Nrbf
