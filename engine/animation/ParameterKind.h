#pragma once

#include <cstdint>

namespace Engine {

/// Of an animator's parameter. A trigger is a bool that the transition which it allows clears again.
enum class ParameterKind : std::uint8_t { Bool, Trigger, Int, Float };

}  // namespace Engine
