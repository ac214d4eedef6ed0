/*
 * Appends the records of one stream to a single string of bytes. The constructor puts the header;
 * the caller then takes ids, begins classes and arrays and puts their values, and calls Finish
 * last. The library, the layouts of classes and short texts are remembered by id and not written
 * again. Nothing here counts the values, so the caller must put exactly as many as it announced,
 * in the declared order.
 */
#include "engine/formats/NrbfStream.h"

#include <algorithm>

#include "engine/formats/Nrbf.h"
#include "engine/formats/NrbfTypeNames.h"

namespace Engine::Nrbf {
namespace {

/// Sharing long texts could make a stream describe more than the reader allows for its size.
constexpr std::size_t kLongestSharedText = 64;

// Takes off one suffix only, so the item type of an array of arrays is an array itself.
std::string_view ItemTypeOf(std::string_view arrayType) {
    return arrayType.ends_with(kArraySuffix) ? arrayType.substr(0, arrayType.size() - kArraySuffix.size()) : "";
}

BinaryType BinaryTypeOf(std::string_view typeName) {
    if (!IsSystemType(typeName)) return BinaryType::Class;
    if (typeName == kStringType) return BinaryType::String;
    if (typeName == kObjectType) return BinaryType::Object;
    if (PrimitiveNamed(typeName) != Value::Kind::None) return BinaryType::Primitive;
    const std::string_view itemType = ItemTypeOf(typeName);
    if (itemType == kStringType) return BinaryType::StringArray;
    if (itemType == kObjectType) return BinaryType::ObjectArray;
    return PrimitiveNamed(itemType) != Value::Kind::None ? BinaryType::PrimitiveArray : BinaryType::SystemClass;
}

}  // namespace

Value::Kind PrimitiveNamed(std::string_view typeName) {
    const auto* const found = std::ranges::find(kPrimitiveKinds, typeName, StoredTypeName);
    return found == kPrimitiveKinds.end() ? Value::Kind::None : *found;
}

Stream::Stream() {
    // Must match the first id that NextId gives, which is 1 as it counts up from 0. The root's id
    // therefore has to be taken before a library or a text draws one.
    constexpr ObjectId kRoot = 1;
    constexpr ObjectId kNoHeaders = -1;
    constexpr std::int32_t kMajorVersion = 1;
    constexpr std::int32_t kMinorVersion = 0;
    Put(RecordType::Header);
    for (const std::int32_t field : {kRoot, kNoHeaders, kMajorVersion, kMinorVersion}) Put(field);
}

std::string Stream::Finish() {
    Put(RecordType::End);
    return std::move(_bytes);
}

// Must be called where a record may begin, never between a record's fields. An id of 0 means that
// no library has been put, as NextId never gives 0.
void Stream::NeedLibraryOf(std::string_view typeName) {
    if (_library != 0 || IsSystemType(typeName)) return;
    _library = NextId();
    Put(RecordType::Library);
    Put(_library);
    PutText(kGameLibrary);
}

ObjectId Stream::BeginClass(ObjectId id, std::string_view typeName, std::span<const Member> members) {
    // The zero bytes keep the parts apart: without them a member `ab` of type `c` would give the
    // same signature as `a` of type `bc`.
    std::string signature(typeName);
    for (const Member& member : members)
        signature.append(1, '\0').append(member.name).append(1, '\0').append(member.typeName);
    if (const auto [layout, isNew] = _layouts.try_emplace(std::move(signature), id); !isNew) {
        BeginClassLike(id, layout->second);
        return layout->second;
    }

    NeedLibraryOf(typeName);
    for (const Member& member : members) NeedLibraryOf(member.typeName);
    const bool isSystem = IsSystemType(typeName);
    Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    Put(id);
    PutText(WithLibraries(typeName));
    PutCount(members.size());
    // Three loops, because the stream holds all the names, then all the type codes, then all the
    // details, as ReadLayout takes them.
    for (const Member& member : members) PutText(member.name);
    for (const Member& member : members) Put(BinaryTypeOf(member.typeName));
    for (const Member& member : members) PutTypeDetails(member.typeName);
    if (!isSystem) Put(_library);
    return id;
}

// The model must already have been written, since the reader looks it up at once.
void Stream::BeginClassLike(ObjectId id, ObjectId model) {
    Put(RecordType::ClassWithId);
    Put(id);
    Put(model);
}

void Stream::BeginArray(ObjectId id, std::string_view itemType, std::size_t length) {
    NeedLibraryOf(itemType);
    const BinaryType type = BinaryTypeOf(itemType);
    const RecordType record = type == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
                              : type == BinaryType::String  ? RecordType::ArraySingleString
                              : type == BinaryType::Object  ? RecordType::ArraySingleObject
                                                            : RecordType::BinaryArray;
    Put(record);
    Put(id);
    if (record == RecordType::BinaryArray) {
        Put(itemType.ends_with(kArraySuffix) ? ArrayShape::Jagged : ArrayShape::Single);
        PutCount(1);  // The rank.
    }
    PutCount(length);
    // Only a BinaryArray states its type code. The details that follow are the primitive's code, a
    // class's name or, for texts and objects, nothing.
    if (record == RecordType::BinaryArray) Put(type);
    PutTypeDetails(itemType);
}

// The held type alone sets the number of bytes: an Int32 put where an Int64 was declared would
// write four bytes where the reader takes eight.
void Stream::PutPrimitive(const Value& value) {
    std::visit(
        [this]<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T>) {
                Put(held);
            } else if constexpr (std::is_same_v<T, TimeSpan>) {
                Put(held.count());
            } else if constexpr (std::is_same_v<T, DateTime>) {
                // The last tick is below 2 to the 62nd, so ticks within this range leave the two
                // bits of the kind free.
                if (held.ticks < 0 || held.ticks > kLastTick)
                    throw Error("A date outside the calendar cannot be stored.");
                Put(static_cast<std::uint64_t>(held.ticks) | static_cast<std::uint64_t>(held.kind) << kDateKindShift);
            }
        },
        value.Data());
}

void Stream::PutTypedPrimitive(const Value& value) {
    Put(RecordType::PrimitiveTyped);
    PutPrimitiveCode(value.GetKind());
    PutPrimitive(value);
}

void Stream::PutString(std::string_view text) {
    const ObjectId id = NextId();
    // try_emplace keeps the first id of a text. If that was 5 and the text comes again with 9, a
    // reference to 5 is put and 9 stays unused, which leaves a harmless gap.
    const ObjectId first = text.size() > kLongestSharedText ? id : _strings.try_emplace(text, id).first->second;
    if (first != id) {
        PutReference(first);
        return;
    }
    Put(RecordType::String);
    Put(id);
    PutText(text);
}

void Stream::PutReference(ObjectId id) {
    Put(RecordType::Reference);
    Put(id);
}

void Stream::PutCount(std::size_t count) {
    if (!std::in_range<std::int32_t>(count)) throw Error("A collection is too long to be stored.");
    Put(static_cast<std::int32_t>(count));
}

void Stream::PutText(std::string_view text) {
    std::size_t length = text.size();
    // The cast keeps the low seven bits and the mark. A length of 200 is written as 200 and then
    // 200 >> 7 = 1.
    for (; length >= kLengthContinues; length >>= kLengthBits)
        Put(static_cast<std::uint8_t>(length | kLengthContinues));
    Put(static_cast<std::uint8_t>(length));
    _bytes += text;
}

void Stream::PutPrimitiveCode(Value::Kind kind) {
    Put(static_cast<std::uint8_t>(std::ranges::find(kPrimitiveKinds, kind) - kPrimitiveKinds.begin()));
}

// Mirrors what TakeDeclared reads after a type code. For a class of the game the library must have
// been put before, as its id is written here.
void Stream::PutTypeDetails(std::string_view typeName) {
    const BinaryType type = BinaryTypeOf(typeName);
    if (type == BinaryType::Primitive) PutPrimitiveCode(PrimitiveNamed(typeName));
    if (type == BinaryType::PrimitiveArray) PutPrimitiveCode(PrimitiveNamed(ItemTypeOf(typeName)));
    if (type == BinaryType::SystemClass || type == BinaryType::Class) PutText(WithLibraries(typeName));
    if (type == BinaryType::Class) Put(_library);
}

}  // namespace Engine::Nrbf
