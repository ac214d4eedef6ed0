#pragma once

namespace Engine {

/// Of an animator's parameter. A trigger is a bool that the transition which it allows clears again.
enum class ParameterKind { Bool, Trigger, Int, Float };

}  // namespace Engine
