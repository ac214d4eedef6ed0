#include "engine/core/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;
thread_local std::uint64_t bytes = 0;

}  // namespace

std::uint64_t Engine::AllocationCount() {
    return allocations;
}

std::uint64_t Engine::AllocatedBytes() {
    return bytes;
}

// A sanitizer brings its own operators, and tells a hook of each allocation instead.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t size) {
    ++allocations;
    bytes += size;
}

#else

// The array and no-throw forms call these.
void* operator new(std::size_t size) {
    ++allocations;
    bytes += size;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

// Those of types aligned beyond the usual, such as scene objects, which start on a cache line.
void* operator new(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    bytes += size;
    const auto align = static_cast<std::size_t>(alignment);
    // The size of an aligned block is a whole number of alignments.
    if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept {
    std::free(memory);
}

#endif
