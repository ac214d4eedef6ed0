#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/formats/NrbfRecords.h"

namespace Engine::Nrbf {

/// The kind of the primitive of that name; `None` for any other type.
Value::Kind PrimitiveNamed(std::string_view typeName);

/// Lays down the records of one stream. Type names are given without libraries.
class Stream {
public:
    struct Member {
        std::string_view name;
        std::string_view typeName;
    };

    /// Begins with the header; the root is the first object to get an id.
    Stream();
    std::string Finish();

    ObjectId NextId() { return ++_lastId; }

    /// Puts the game's library before the next record, if the type is from there and it has not been put yet.
    void NeedLibraryOf(std::string_view typeName);
    /// Gives the id of the object that carries the class's layout: an earlier one, if it had the same. The members'
    /// values must follow.
    ObjectId BeginClass(ObjectId id, std::string_view typeName, std::span<const Member> members);
    void BeginClassLike(ObjectId id, ObjectId model);
    void BeginArray(ObjectId id, std::string_view itemType, std::size_t length);

    /// Only its bytes: for where it was declared as that primitive.
    void PutPrimitive(const Value& value);
    void PutTypedPrimitive(const Value& value);
    /// The text must outlive the stream, which refers back to a short one that comes again.
    void PutString(std::string_view text);
    void PutReference(ObjectId id);
    void PutNull() { Put(RecordType::Null); }

private:
    template <class T>
    void Put(T number) {
        _bytes.append(reinterpret_cast<const char*>(&number), sizeof(T));
    }
    void PutCount(std::size_t count);
    void PutText(std::string_view text);
    void PutPrimitiveCode(Value::Kind kind);
    void PutTypeDetails(std::string_view typeName);

    std::string _bytes;
    ObjectId _lastId = 0;
    ObjectId _library = 0;
    std::unordered_map<std::string, ObjectId> _layouts;
    std::unordered_map<std::string_view, ObjectId> _strings;
};

}  // namespace Engine::Nrbf
