#pragma once

#include <cstdint>

namespace Engine {

/// How often this thread has called `operator new`.
std::uint64_t AllocationCount();
/// How many bytes those calls have asked for, all told.
std::uint64_t AllocatedBytes();

}  // namespace Engine
