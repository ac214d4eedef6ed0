#pragma once

#include <cstdint>

namespace Engine {

/// How often this thread has called `operator new`. Only a program that calls this gets the counting operators.
std::uint64_t AllocationCount();

}  // namespace Engine
