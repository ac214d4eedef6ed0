#pragma once

#include <cstddef>
#include <memory_resource>
#include <mutex>

namespace Engine {

/// Pools the frames of routines, so that starting one allocates nothing once warm. Any thread may make a routine.
class RoutineMemory {
public:
    void* Allocate(std::size_t size) {
        const std::scoped_lock lock(_mutex);
        return Resource().allocate(size);
    }

    void Free(void* memory, std::size_t size) {
        const std::scoped_lock lock(_mutex);
        Resource().deallocate(memory, size);
    }

private:
    std::pmr::memory_resource& Resource() {
#ifdef __SANITIZE_ADDRESS__
        return *std::pmr::new_delete_resource();  // A pool would hide the use of a freed frame.
#else
        return _pool;
#endif
    }

    std::mutex _mutex;
    std::pmr::unsynchronized_pool_resource _pool;
};

}  // namespace Engine
