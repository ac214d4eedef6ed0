#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "engine/core/Value.h"

// The codes of [MS-NRBF] that the reader and the writer share.
namespace Engine::Nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory.");

using ObjectId = std::int32_t;

/// Of values within values. The deepest that the game stores is 4.
inline constexpr int kDeepestNesting = 64;

/// A date is its ticks, with its kind in the two highest bits.
inline constexpr unsigned kDateKindShift = 62;
inline constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

// A text's length is written seven bits to the byte, lowest first.
inline constexpr unsigned kLengthBits = 7;
inline constexpr unsigned kLengthContinues = 1U << kLengthBits;

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    PrimitiveTyped = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// How a member or an array's item is declared.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class ArrayShape : std::uint8_t { Single, Jagged };

/// By primitive type code. `None` stands for the codes that no value holds: characters, decimals and the unused ones.
inline constexpr std::array kPrimitiveKinds = {
    Value::Kind::None,   Value::Kind::Bool,   Value::Kind::UInt8,    Value::Kind::None,     Value::Kind::None,
    Value::Kind::None,   Value::Kind::Double, Value::Kind::Int16,    Value::Kind::Int32,    Value::Kind::Int64,
    Value::Kind::Int8,   Value::Kind::Float,  Value::Kind::TimeSpan, Value::Kind::DateTime, Value::Kind::UInt16,
    Value::Kind::UInt32, Value::Kind::UInt64,
};

}  // namespace Engine::Nrbf
