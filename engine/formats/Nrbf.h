#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

// Object graphs in the [MS-NRBF] format, as the save file and the encrypted stores keep them.
//
// - A generic dictionary is a `ValueMap`, a generic list or an array a `ValueList`, any other class a `ValueRecord`.
//   An enumerator is a record with the one member "value__".
// - Type names carry no library: "System.Int32", "WeaponUpgrade", "Outer+Inner". Give a map its `keyType` and
//   `valueType`, and a list its `itemType`, where the stored type is narrower than text keys and values of any type.
namespace Engine::Nrbf {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ignores what follows the end record. Throws `Error` for anything but a whole, sound graph without cycles; time and
/// memory stay in proportion to the input, whatever it claims. Characters, decimals and arrays of several dimensions,
/// which no `Value` holds, are errors too.
Value Read(std::string_view bytes);

/// Throws `Error` for what could not be read back: an entry that is not of its map's or list's stated type, a key that
/// is neither a text nor an integer, a record without a type name, absurd nesting, a root that is a number or none.
std::string Write(const Value& root);

}  // namespace Engine::Nrbf
