/*
 * Compares the running totals of the allocation counters before and after two allocations, a plain
 * one and an over-aligned one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/Allocations.h"

namespace Engine {
namespace {

// An alignment of 64 is more than plain new usually provides, so make_unique takes the aligned
// operator new; sizeof rounds 100 up to 128.
struct alignas(64) Aligned {
    char bytes[100];
};

/// Keeps the compiler from leaving out an allocation whose result nothing reads.
void Keep(const void* pointer) {
    asm volatile("" : : "g"(pointer) : "memory");
}

TEST(Allocations, CountsEveryAllocationAlignedOrNot) {
    const std::uint64_t count = AllocationCount();
    const std::uint64_t bytes = AllocatedBytes();
    const auto plain = std::make_unique<int>(1);
    const auto aligned = std::make_unique<Aligned>();
    Keep(plain.get());
    Keep(aligned.get());

    EXPECT_EQ(AllocationCount() - count, 2U);
    EXPECT_GE(AllocatedBytes() - bytes, sizeof(int) + sizeof(Aligned));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(aligned.get()) % alignof(Aligned), 0U);
}

}  // namespace
}  // namespace Engine
