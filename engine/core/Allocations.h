#pragma once

#include <cstdint>

// The count replaces the global allocation operators, so it lives in a library of its own, `allocation-count`, that
// only the tests, the benchmarks and the playtest link. The game keeps the standard allocator, and cannot call these.
namespace Engine {

/// How often this thread has called `operator new`.
std::uint64_t AllocationCount();
/// How many bytes those calls have asked for, all told.
std::uint64_t AllocatedBytes();

}  // namespace Engine
