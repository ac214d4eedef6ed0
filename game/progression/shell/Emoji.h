/*
 * Supplies a fixed string as a compile-time constant, without allocating.
 */
#pragma once

#include <string_view>

namespace Game::Emoji {

constexpr std::string_view Skull() {
    return "U000F480";
}

}  // namespace Game::Emoji
