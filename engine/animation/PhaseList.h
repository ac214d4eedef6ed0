#pragma once

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Engine {

/// Calls `Advance` on the enabled components of one class, in a phase for which components have no callback.
/// T befriends it and has a bool `_listed`.
template <class T>
class PhaseList {
public:
    /// Call it from `OnEnable`, always with the same phase. A disabled component drops out by itself.
    static void Add(T& component, Phase phase) {
        PhaseList& list = Slot<PhaseList>();
        if (!std::exchange(list._connected, true)) {
            list._frames = Slot<FrameLoop>().On(phase).Connect({&list, &PhaseList::Run});
        }
        if (!std::exchange(component._listed, true)) list._components.emplace_back(&component);
    }

private:
    void Run() {
        // By index: one component may enable another.
        for (std::size_t index = 0; index < _components.size(); ++index) {
            T* component = _components[index].Get();
            if (component && component->IsActiveAndEnabled()) Guarded([component] { component->Advance(); });
        }
        std::erase_if(_components, [](const Ref<T>& component) {
            if (component) component->_listed = component->IsActiveAndEnabled();
            return !component || !component->_listed;
        });
    }

    std::vector<Ref<T>> _components;
    Subscription _frames;
    bool _connected = false;
};

}  // namespace Engine
