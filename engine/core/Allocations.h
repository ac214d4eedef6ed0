#pragma once

#include <cstdint>

namespace Engine {

/// How often this thread has called `operator new`.
std::uint64_t AllocationCount();

}  // namespace Engine
