#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace Engine {

/// Says at which line and column the text stops being JSON.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Comments are allowed. A whole number becomes the first of Int32, Int64 and UInt64 that holds it, any other a Double.
/// Throws `JsonError`, also for a key that stands twice in one object and for absurd nesting.
Value ParseJson(std::string_view text);

/// On one line, or indented by so many spaces. Records become objects, and times become ISO 8601 texts and seconds.
std::string ToJson(const Value& value, int indent = -1);

}  // namespace Engine
