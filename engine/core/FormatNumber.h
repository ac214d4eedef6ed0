#pragma once

#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace Engine::Detail {

/// `FormatValue` for a value that is a number.
std::string FormatNumber(const Value& number, std::string_view form);

}  // namespace Engine::Detail
