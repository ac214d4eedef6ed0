#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace Engine {

/// Keeps released objects for reuse, the last released first. One that was destroyed meanwhile is passed over.
template <class T>
class ObjectPool {
public:
    struct Hooks {
        Callback<Ref<T>()> create;
        Callback<void(T&)> onGet{};
        Callback<void(T&)> onRelease{};
        /// For an object that is released into a full pool, or cleared out of it.
        Callback<void(T&)> onDiscard{};
    };

    explicit ObjectPool(Hooks hooks, std::size_t capacity = std::numeric_limits<std::size_t>::max())
        : _hooks(std::move(hooks)), _capacity(capacity) {}

    Ref<T> Get() {
        std::erase(_free, nullptr);
        if (_free.empty()) _free.push_back(_hooks.create());
        const Ref<T> object = _free.back();
        _free.pop_back();
        _hooks.onGet(*object);
        return object;
    }

    void Release(const Ref<T>& object) {
        for (const Ref<T>& kept : _free) {
            if (kept == object) throw std::logic_error("An object was released to its pool twice.");
        }
        _hooks.onRelease(*object);
        if (_free.size() < _capacity) {
            _free.push_back(object);
        } else {
            _hooks.onDiscard(*object);
        }
    }

    /// How many objects wait to be reused.
    std::string ToString() const { return "ObjectPool (" + std::to_string(_free.size()) + " free)"; }

    void Clear() {
        for (const Ref<T>& object : std::exchange(_free, {})) {
            if (object) _hooks.onDiscard(*object);
        }
    }

private:
    Hooks _hooks;
    std::size_t _capacity;
    std::vector<Ref<T>> _free;
};

}  // namespace Engine
