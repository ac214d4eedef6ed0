/*
 * Keeps the table of slots and the order they were filled in. Each type takes a process-wide index
 * once, `Install` stores the object under it, and the destructor empties the table from the newest
 * entry back.
 */
#include "engine/core/Runtime.h"

#include <stdexcept>

#include "engine/core/HandleTable.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/core/RoutineMemory.h"
#include "engine/core/Worker.h"

namespace Engine {

namespace {

/// The one static variable with state: everything else hangs from it.
Runtime* running = nullptr;

}  // namespace

Runtime::Runtime() {
    if (running) throw std::logic_error("A runtime is already running.");
    running = this;
    // Made first, so freed last: any other slot's destructor may still need them.
    Slot<HandleTable>();
    Slot<RoutineMemory>();
    Slot<Log>();
}

Runtime::~Runtime() {
    if (auto* worker = Find<Worker>()) worker->Join();
    Guarded([this] { Stopping.Raise(); });
    Stopping.Clear();
    // The entry leaves the list before its object is destroyed, and emptiness is tested anew each
    // round, so a slot first made by a destructor is freed too. The pointer is cleared only
    // afterwards, so the object can still be found while it is being destroyed.
    while (!_entries.empty()) {
        Entry last = std::move(_entries.back());
        _entries.pop_back();
        last.owned.reset();
        _slots[last.index] = nullptr;
    }
    running = nullptr;
}

Runtime& Runtime::Current() {
    if (!running) throw std::logic_error("No runtime is running.");
    return *running;
}

std::size_t Runtime::NextIndex() {
    static std::atomic<std::size_t> next = 0;
    const std::size_t index = next++;
    if (index >= kSlotCapacity) throw std::length_error("The runtime has more slot types than kSlotCapacity.");
    return index;
}

void Runtime::ThrowNotProvided(const std::type_info& type) {
    throw std::logic_error("The runtime was not provided with a " + TypeName(type) + ".");
}

void Runtime::Install(std::size_t index, const std::type_info& type, void* value, Owned owned) {
    // `Slot` already holds this mutex when it gets here through `Provide`, which is why the mutex
    // is recursive.
    const std::scoped_lock lock(_mutex);
    if (_slots[index]) throw std::logic_error("The runtime already has a " + TypeName(type) + ".");
    _entries.push_back({index, std::move(owned)});
    // Stored last, with release order, so that a `Find` without the lock sees a fully built
    // object.
    _slots[index].store(value, std::memory_order_release);
}

}  // namespace Engine
