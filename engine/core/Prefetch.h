#pragma once

#include <cstddef>

namespace Engine {

/// How many rounds ahead a pass over scattered objects asks for the next ones: enough for them to come while the
/// rounds between are worked on.
inline constexpr std::size_t kFetchAhead = 4;

/// Asks the processor to start loading `lines` cache lines from `address` on, for a pass over many scattered objects
/// that reads them a few rounds later. Any address will do: nothing is read yet.
inline void Prefetch(const void* address, int lines = 1) {
    constexpr int kLine = 64;
    for (int line = 0; line < lines; ++line) __builtin_prefetch(static_cast<const char*>(address) + line * kLine);
}

}  // namespace Engine
