#pragma once

#include <string_view>

namespace Engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Takes the first character off a text that is not empty. A byte that begins no valid one gives the replacement.
char32_t TakeCharacter(std::string_view& text);

}  // namespace Engine
