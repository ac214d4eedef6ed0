#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The components of one class that are enabled, in the order they became so.
template <class T>
class Roster {
public:
    static void Add(T& component) { Slot<Roster>()._all.push_back(&component); }
    static void Remove(T& component) { std::erase(Slot<Roster>()._all, &component); }
    static const std::vector<T*>& All() { return Slot<Roster>()._all; }

    /// Whether the object, or one above it, has an enabled T.
    static bool Covers(const SceneObject& object) {
        return std::ranges::any_of(All(), [&](const T* component) { return object.IsWithin(component->Owner()); });
    }

private:
    std::vector<T*> _all;
};

/// A component that does nothing but stand on its class's roster while enabled.
template <class T>
class Rostered : public Component {
private:
    void OnEnable() final { Roster<T>::Add(static_cast<T&>(*this)); }
    void OnDisable() final { Roster<T>::Remove(static_cast<T&>(*this)); }
};

}  // namespace Engine
