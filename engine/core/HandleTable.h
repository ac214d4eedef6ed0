#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "engine/core/Handle.h"

namespace Engine {

/// The generation counters behind handles. A counter is reused but never moves, so testing a handle is one load.
class HandleTable {
public:
    Handle Acquire();
    void Release(const Handle& handle);

private:
    std::mutex _mutex;
    std::deque<Handle::Cell> _cells;
    std::vector<Handle::Cell*> _free;
};

}  // namespace Engine
