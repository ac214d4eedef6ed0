#include "engine/scene/UpdateList.h"

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"

namespace Engine {
namespace {

/// What deciding whether to call a component reads, and most callbacks start with. Components lie scattered in
/// memory, so the next are on their way while one is called.
constexpr int kHeadLines = 2;

}  // namespace

void UpdateList::Add(Component& component) {
    if (!Wants(component) || (component._listedTicks & Component::Bit(_tick)) != 0) return;
    component._listedTicks |= Component::Bit(_tick);
    _components.emplace_back(&component);
}

void UpdateList::Run() {
    bool anyToDrop = false;
    // By index and up to the present end: a callback may enable more components.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        if (i + kFetchAhead < count) _components[i + kFetchAhead].Prefetch(kHeadLines);
        Component* component = _components[i].Get();
        if (!component || !Wants(*component)) {
            anyToDrop = true;
        } else if (component->_started) {
            Guarded([&] { Call(*component); });
        }
    }
    if (!anyToDrop) return;
    std::erase_if(_components, [this](const Ref<Component>& component) {
        if (component && Wants(*component)) return false;
        if (component) component->_listedTicks &= static_cast<std::uint8_t>(~Component::Bit(_tick));
        return true;
    });
}

bool UpdateList::Wants(const Component& component) const {
    return component._running && (component._declinedTicks & Component::Bit(_tick)) == 0;
}

void UpdateList::Call(Component& component) const {
    switch (_tick) {
        case Component::Tick::PhysicsStep: return component.OnPhysicsStep();
        case Component::Tick::Update: return component.OnUpdate();
        case Component::Tick::LateUpdate: return component.OnLateUpdate();
    }
}

}  // namespace Engine
