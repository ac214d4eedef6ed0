#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

// How the game's one-instance components keep their `Instance()`.
namespace Game {

/// What happens when a component is created while another of its class is the instance.
enum class Duplicate { DestroysItsObject, RemovesItself, TakesOver };

template <class T>
struct InstanceSlot {
    Engine::Ref<T> instance;
};

/// Empty until one has claimed the place, and again once that one is destroyed.
template <class T>
Engine::Ref<T> InstanceOf() {
    return Engine::Slot<InstanceSlot<T>>().instance;
}

/// Call it from `OnCreate`. False for a duplicate, which is gone by the end of the frame.
template <class T>
bool ClaimInstance(T& component, Duplicate duplicate) {
    Engine::Ref<T>& instance = Engine::Slot<InstanceSlot<T>>().instance;
    if (!instance || instance->IsDoomed() || duplicate == Duplicate::TakesOver) {
        instance = &component;
        return true;
    }
    if (duplicate == Duplicate::DestroysItsObject) {
        component.Owner().Destroy();
    } else {
        component.Destroy();
    }
    return false;
}

}  // namespace Game
