#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/formats/NrbfRecords.h"

namespace Engine::Nrbf {

/// The objects of a stream as it lists them: by id, pointing at each other and into the stream's bytes.
class Graph {
public:
    /// What a member or an array's place holds.
    struct Item {
        enum class Kind { Nulls, Primitive, Reference };

        Kind kind = Kind::Nulls;
        Value::Kind primitive = Value::Kind::None;
        /// The count of nulls, the primitive's bytes or the object's id.
        std::int64_t bits = 1;
    };

    struct Member {
        std::string_view name;
        /// `None` unless it is declared as a primitive.
        Value::Kind primitive = Value::Kind::None;
    };

    /// What the objects of one class, or one array's items, have in common.
    struct Layout {
        /// Without libraries.
        std::string typeName;
        std::vector<Member> members{};
    };

    struct Node {
        enum class Kind { Text, Class, Array };

        Kind kind = Kind::Text;
        std::string_view text{};
        const Layout* layout = nullptr;
        std::vector<Item> items{};
    };

    /// Throws `Error` unless every record is whole and every reference leads to an object.
    explicit Graph(std::string_view bytes);

    Item Root() const { return {.kind = Item::Kind::Reference, .bits = _root}; }
    const Node& Target(const Item& reference) const;

private:
    struct Declared {
        Value::Kind primitive = Value::Kind::None;
        std::string typeName{};
    };

    [[noreturn]] void Fail(std::string_view what) const;
    std::string_view TakeBytes(std::size_t count);
    template <class T>
    T Take();
    std::size_t TakeCount();
    std::string_view TakeText();
    /// Without its libraries.
    std::string TakeTypeName();
    RecordType TakeRecordType();
    Value::Kind TakePrimitiveKind();
    Item TakePrimitive(Value::Kind kind);
    Declared TakeDeclared(BinaryType type);

    void ReadHeader();
    Item ReadItem(Value::Kind declared, int depth);
    Item ReadRecord(RecordType type, int depth);
    Item ReadClass(RecordType type, int depth);
    const Layout& ReadLayout(bool hasLibrary);
    const Layout& ReadLayoutReference();
    Item ReadArray(RecordType type, int depth);
    Node& Define(ObjectId id, Node node);

    std::string_view _bytes;
    std::size_t _position = 0;
    ObjectId _root = 0;
    std::deque<Layout> _layouts;
    std::unordered_map<ObjectId, Node> _nodes;
};

}  // namespace Engine::Nrbf
