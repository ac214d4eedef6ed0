#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

/// Owns all process-wide state, each piece in the slot of its type. One runs at a time.
///
/// Destroying it joins the worker thread, raises `Stopping`, and frees the slots in the reverse order of their making.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Throws when none is running.
    static Runtime& Current();

    /// The one T, default-constructed under a lock on first use. A T that cannot be must have been provided.
    template <class T>
    T& Slot() {
        if (T* existing = Find<T>()) return *existing;
        const std::scoped_lock lock(_mutex);
        if (T* existing = Find<T>()) return *existing;
        if constexpr (std::is_default_constructible_v<T>) {
            return Provide<T>();
        } else {
            ThrowNotProvided(typeid(T));
        }
    }

    /// The one T if it has been made, else null.
    template <class T>
    T* Find() const {
        return static_cast<T*>(_slots[IndexOf<T>()].load(std::memory_order_acquire));
    }

    /// Fills the slot of T, which must be empty, with a `Made`: the way to hand in a clock, a file system or an SDK.
    template <class T, class Made = T, class... Args>
    Made& Provide(Args&&... args) {
        auto made = std::make_unique<Made>(std::forward<Args>(args)...);
        Made& result = *made;
        Install(IndexOf<T>(), typeid(T), static_cast<T*>(&result),
                Owned(made.release(), [](void* owned) { delete static_cast<Made*>(owned); }));
        return result;
    }

    /// Raised while every slot is still alive: the moment to let go of what points into other slots.
    Event<> Stopping;

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::size_t index;
        Owned owned;
    };
    static constexpr std::size_t kSlotCapacity = 1024;

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void Install(std::size_t index, const std::type_info& type, void* value, Owned owned);

    std::recursive_mutex _mutex;
    std::array<std::atomic<void*>, kSlotCapacity> _slots{};
    std::vector<Entry> _entries;
};

/// The running runtime's one T: what stands in for every static variable.
template <class T>
T& Slot() {
    return Runtime::Current().Slot<T>();
}

}  // namespace Engine
