#pragma once

#include <string_view>

namespace Engine {

/// What a log or a journal shows in the place of a secret.
inline constexpr std::string_view kMaskedSecret = "***";

}  // namespace Engine
