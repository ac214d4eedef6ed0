/*
 * Parses the bytes of a stream into a table of nodes by id. The constructor reads the header and
 * then one record after another up to the end record; ReadRecord hands objects to ReadClass or
 * ReadArray, which return to it through ReadItem for the values nested inside. Every read goes
 * through TakeBytes and moves the shared position, so the calls must keep to the order of the
 * stream's fields. Texts and member names are views into the given bytes, which must outlive the
 * graph.
 */
#include "engine/formats/NrbfGraph.h"

#include <fmt/format.h>

#include <cstring>

#include "engine/formats/Nrbf.h"
#include "engine/formats/NrbfTypeNames.h"

namespace Engine::Nrbf {
namespace {

constexpr unsigned kMostLengthBytes = 5;

Graph::Item ReferenceTo(ObjectId id) {
    return {.kind = Graph::Item::Kind::Reference, .bits = id};
}

std::size_t SizeOf(Value::Kind primitive) {
    using enum Value::Kind;
    if (primitive == Bool || primitive == Int8 || primitive == UInt8) return sizeof(std::int8_t);
    if (primitive == Int16 || primitive == UInt16) return sizeof(std::int16_t);
    if (primitive == Int32 || primitive == UInt32 || primitive == Float) return sizeof(std::int32_t);
    return sizeof(std::int64_t);
}

}  // namespace

void Graph::Fail(std::string_view what) const {
    throw Error(fmt::format("The stored data {} (at byte {}).", what, _position));
}

std::string_view Graph::TakeBytes(std::size_t count) {
    // The position never passes the size, so the subtraction cannot wrap, as adding a huge count
    // to the position could.
    if (count > _bytes.size() - _position) Fail("is cut short");
    return _bytes.substr(std::exchange(_position, _position + count), count);
}

template <class T>
T Graph::Take() {
    T taken;
    std::memcpy(&taken, TakeBytes(sizeof(T)).data(), sizeof(T));
    return taken;
}

Graph::Graph(std::string_view bytes) : _bytes(bytes) {
    ReadHeader();
    for (RecordType type = TakeRecordType(); type != RecordType::End; type = TakeRecordType()) {
        // At this level a record must define an object. A reference record yields an item of the
        // right kind but defines nothing, so it is refused by its type.
        if (type == RecordType::Reference || ReadRecord(type, 0).kind != Item::Kind::Reference) {
            Fail("has a member outside any object");
        }
    }
    // A reference may point forward to an object that comes later, so none can be checked before
    // the end record.
    for (const auto& [id, node] : _nodes) {
        for (const Item& item : node.items) {
            if (item.kind == Item::Kind::Reference) Target(item);
        }
    }
}

const Graph::Node& Graph::Target(const Item& reference) const {
    const auto found = _nodes.find(static_cast<ObjectId>(reference.bits));
    if (found == _nodes.end())
        throw Error(fmt::format("The stored data refers to a missing object, {}.", reference.bits));
    return found->second;
}

/// Only a claim: nothing may be reserved by it.
std::size_t Graph::TakeCount() {
    const auto count = Take<std::int32_t>();
    if (count < 0) Fail("has a negative length");
    return static_cast<std::size_t>(count);
}

std::string_view Graph::TakeText() {
    // Five groups of seven bits make 35, hence the wide type. The bytes 172 and 2 give 172 % 128 =
    // 44 and 2 << 7 = 256, so a length of 300; the 2 is below 128 and ends it.
    std::uint64_t length = 0;
    for (unsigned i = 0; i < kMostLengthBytes; ++i) {
        const auto byte = Take<std::uint8_t>();
        length |= std::uint64_t{byte % kLengthContinues} << (i * kLengthBits);
        if (byte < kLengthContinues) return TakeBytes(length);
    }
    Fail("has a text of impossible length");
}

std::string Graph::TakeTypeName() {
    // Brackets that do not pair, before or after the libraries are taken out, would come back otherwise than they were
    // written, and the name would change at each save.
    const auto paired = [](std::string_view name) {
        int depth = 0;
        for (const char character : name) {
            if (character == '[') ++depth;
            if (character == ']' && --depth < 0) return false;
        }
        return depth == 0;
    };
    const std::string_view stored = TakeText();
    std::string name = WithoutLibraries(stored);
    if (!paired(stored) || !paired(name)) Fail("has a type name whose brackets do not pair");
    return name;
}

/// Passes over libraries, which may stand before any record.
RecordType Graph::TakeRecordType() {
    while (true) {
        const auto type = Take<RecordType>();
        if (type != RecordType::Library) return type;
        Take<ObjectId>();
        TakeText();
    }
}

Value::Kind Graph::TakePrimitiveKind() {
    const auto code = Take<std::uint8_t>();
    if (code >= kPrimitiveKinds.size() || kPrimitiveKinds[code] == Value::Kind::None) {
        Fail(fmt::format("has the unsupported primitive type {}", code));
    }
    return kPrimitiveKinds[code];
}

Graph::Item Graph::TakePrimitive(Value::Kind kind) {
    // The bits start at zero and only the primitive's own bytes are filled in, with no sign
    // carried up: an Int16 of -2 is held as 65534. Whoever uses the item must narrow it to its
    // kind.
    Item item{.kind = Item::Kind::Primitive, .primitive = kind, .bits = 0};
    std::memcpy(&item.bits, TakeBytes(SizeOf(kind)).data(), SizeOf(kind));
    return item;
}

// Only a lone primitive sets the kind, as its values lie bare in the stream. The other types,
// arrays of primitives included, leave it at `None`, which makes ReadItem expect a record.
Graph::Declared Graph::TakeDeclared(BinaryType type) {
    const auto named = [](std::string_view name, std::string_view suffix = {}) {
        return Declared{.typeName = std::string(name).append(suffix)};
    };
    switch (type) {
        case BinaryType::Primitive: {
            const Value::Kind kind = TakePrimitiveKind();
            return {kind, std::string(StoredTypeName(kind))};
        }
        case BinaryType::String: return named(kStringType);
        case BinaryType::Object: return named(kObjectType);
        case BinaryType::SystemClass:
        case BinaryType::Class: {
            Declared declared{.typeName = TakeTypeName()};
            if (type == BinaryType::Class) Take<ObjectId>();
            return declared;
        }
        case BinaryType::ObjectArray: return named(kObjectType, kArraySuffix);
        case BinaryType::StringArray: return named(kStringType, kArraySuffix);
        case BinaryType::PrimitiveArray: return named(StoredTypeName(TakePrimitiveKind()), kArraySuffix);
    }
    Fail("declares an unknown kind of type");
}

void Graph::ReadHeader() {
    if (Take<RecordType>() != RecordType::Header) Fail("does not begin with a header");
    _root = Take<ObjectId>();
    Take<ObjectId>();
    const auto major = Take<std::int32_t>();
    const auto minor = Take<std::int32_t>();
    if (major != 1 || minor != 0) Fail("is of an unknown version");
}

Graph::Item Graph::ReadItem(Value::Kind declared, int depth) {
    return declared == Value::Kind::None ? ReadRecord(TakeRecordType(), depth + 1) : TakePrimitive(declared);
}

Graph::Item Graph::ReadRecord(RecordType type, int depth) {
    // Reading recurses, so this bounds the call stack. It counts only nesting in the bytes; chains
    // of references are bounded where values are built.
    if (depth > kDeepestNesting) Fail("is nested too deeply");
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return ReadClass(type, depth);
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return ReadArray(type, depth);
        case RecordType::String: {
            const auto id = Take<ObjectId>();
            Define(id, {.kind = Node::Kind::Text, .text = TakeText()});
            return ReferenceTo(id);
        }
        case RecordType::PrimitiveTyped: return TakePrimitive(TakePrimitiveKind());
        case RecordType::Reference: return ReferenceTo(Take<ObjectId>());
        case RecordType::Null: return {};
        case RecordType::NullMultiple256: return {.bits = Take<std::uint8_t>()};
        case RecordType::NullMultiple: return {.bits = static_cast<std::int64_t>(TakeCount())};
        default: Fail(fmt::format("has an unexpected record of type {}", static_cast<int>(type)));
    }
}

Graph::Item Graph::ReadClass(RecordType type, int depth) {
    const auto id = Take<ObjectId>();
    const Layout& layout = type == RecordType::ClassWithId ? ReadLayoutReference()
                                                           : ReadLayout(type == RecordType::ClassWithMembersAndTypes);
    // Defined before its members are read, so that an object nested in it can already take its
    // class from it. The reference stays valid while nested reads add nodes, since an
    // unordered_map does not move its elements.
    Node& node = Define(id, {.kind = Node::Kind::Class, .layout = &layout});
    for (const Member& member : layout.members) {
        const Item item = ReadItem(member.primitive, depth);
        // Items and members share their indexes. A run of two nulls is kept as one item and would
        // shift those after it.
        if (item.kind == Item::Kind::Nulls && item.bits != 1) Fail("has a run of nulls outside an array");
        node.items.push_back(item);
    }
    return ReferenceTo(id);
}

const Graph::Layout& Graph::ReadLayout(bool hasLibrary) {
    // Nodes point at their layouts, and a deque leaves its elements in place when it grows at the
    // end.
    Layout& layout = _layouts.emplace_back(Layout{.typeName = TakeTypeName()});
    // Names are added only as they are taken, so a false count runs out of bytes before it can
    // claim much memory.
    const std::size_t count = TakeCount();
    while (layout.members.size() < count) layout.members.push_back({.name = TakeText()});
    const std::string_view types = TakeBytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        layout.members[i].primitive = TakeDeclared(static_cast<BinaryType>(types[i])).primitive;
    }
    if (hasLibrary) Take<ObjectId>();
    return layout;
}

// The model must stand earlier in the stream. A text has no layout and an array's describes its
// items, so only a class will do.
const Graph::Layout& Graph::ReadLayoutReference() {
    const Node& model = Target(ReferenceTo(Take<ObjectId>()));
    if (model.kind != Node::Kind::Class) Fail("takes a class from an object that has none");
    return *model.layout;
}

Graph::Item Graph::ReadArray(RecordType type, int depth) {
    const auto id = Take<ObjectId>();
    if (type == RecordType::BinaryArray) {
        const auto shape = Take<ArrayShape>();
        const std::size_t rank = TakeCount();
        if (shape > ArrayShape::Jagged || rank != 1) Fail("has an array of an unsupported shape");
    }
    std::size_t missing = TakeCount();
    // A BinaryArray states its type after the length, so the length has to be taken first. The
    // other array records imply theirs.
    Declared declared = TakeDeclared(type == RecordType::BinaryArray            ? Take<BinaryType>()
                                     : type == RecordType::ArraySinglePrimitive ? BinaryType::Primitive
                                     : type == RecordType::ArraySingleString    ? BinaryType::String
                                                                                : BinaryType::Object);
    const Layout& layout = _layouts.emplace_back(Layout{.typeName = std::move(declared.typeName)});
    Node& node = Define(id, {.kind = Node::Kind::Array, .layout = &layout});
    // A run of nulls fills many places but is kept as one item. With five places, a text, a run of
    // three nulls and a text leave 4, 1 and 0 missing and make three items.
    while (missing > 0) {
        const Item item = ReadItem(declared.primitive, depth);
        const std::size_t places = item.kind == Item::Kind::Nulls ? static_cast<std::size_t>(item.bits) : 1;
        if (places == 0 || places > missing) Fail("has a run of nulls that does not fit its array");
        missing -= places;
        node.items.push_back(item);
    }
    return ReferenceTo(id);
}

Graph::Node& Graph::Define(ObjectId id, Node node) {
    // For an id already taken, emplace keeps the earlier node, so the repeat shows only in
    // `isNew`.
    const auto [entry, isNew] = _nodes.emplace(id, std::move(node));
    if (!isNew) Fail(fmt::format("has two objects with the id {}", id));
    return entry->second;
}

}  // namespace Engine::Nrbf
