/*
 * Lends out generation counters and takes them back for reuse, under one lock.
 */
#include "engine/core/HandleTable.h"

namespace Engine {

Handle HandleTable::Acquire() {
    const std::scoped_lock lock(_mutex);
    if (_free.empty()) return Handle(_cells.emplace_back(0));
    Handle::Cell* cell = _free.back();
    _free.pop_back();
    return Handle(*cell);
}

void HandleTable::Release(const Handle& handle) {
    const std::scoped_lock lock(_mutex);
    // Makes every copy of the handle false; the cell's next holder starts from the raised number.
    handle._cell->store(handle._generation + 1, std::memory_order_relaxed);
    _free.push_back(handle._cell);
}

}  // namespace Engine
