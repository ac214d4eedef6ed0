#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/Prefetch.h"

namespace Engine {

/// Tells whether a `Lifetime` still lasts. It must not be tested after its runtime has gone.
class Handle {
public:
    Handle() = default;

    explicit operator bool() const { return _cell && _cell->load(std::memory_order_relaxed) == _generation; }
    /// False for a default-constructed handle, true for one that watches or once watched a lifetime.
    bool IsBound() const { return _cell != nullptr; }
    /// Starts loading what a test reads.
    void Prefetch() const { Engine::Prefetch(_cell); }
    bool operator==(const Handle&) const = default;

private:
    friend class Lifetime;
    friend class HandleTable;
    using Cell = std::atomic<std::uint64_t>;

    explicit Handle(Cell& cell) : _cell(&cell), _generation(cell.load(std::memory_order_relaxed)) {}

    Cell* _cell = nullptr;
    std::uint64_t _generation = 0;
};

/// A stretch of time that handles watch: it begins when constructed and ends when destroyed.
class Lifetime {
public:
    Lifetime() { Begin(); }
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Handle Watch() const { return _handle; }
    /// Turns every handle given out so far false for good.
    void End();
    /// Ends the current stretch and starts another.
    void Begin();

private:
    Handle _handle;
};

}  // namespace Engine
