#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// The components that get one of the per-frame callbacks, in the order they were enabled.
class UpdateList {
public:
    explicit UpdateList(Component::Tick tick) : _tick(tick) {}

    void Add(Component& component);
    /// Calls each started component, and drops those that are gone, disabled or not interested.
    void Run();

private:
    bool Wants(const Component& component) const;
    void Call(Component& component) const;

    Component::Tick _tick;
    std::vector<Ref<Component>> _components;
};

}  // namespace Engine
