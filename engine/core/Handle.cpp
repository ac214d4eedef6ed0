/*
 * Lifetimes borrow a counter from the runtime's `HandleTable` and give it back when they end.
 */
#include "engine/core/Handle.h"

#include "engine/core/HandleTable.h"
#include "engine/core/Runtime.h"

namespace Engine {

void Lifetime::End() {
    // A released handle tests false, so ending twice releases the counter once.
    if (_handle) Slot<HandleTable>().Release(_handle);
}

void Lifetime::Begin() {
    End();
    _handle = Slot<HandleTable>().Acquire();
}

}  // namespace Engine
