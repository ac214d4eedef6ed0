/*
 * Hands out arrows for reuse and makes more on demand. An arrow has no explicit return: it becomes
 * available again once it is neither active nor bound.
 */
#include "game/progression/arrows/ArrowObjectPool.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "game/progression/arrows/Indicator.h"

namespace Game {

void ArrowObjectPool::Describe(Engine::Fields<ArrowObjectPool>& fields) {
    fields.Add("pooledObject", &ArrowObjectPool::_pooledObject).Required();
    fields.Add("pooledAmount", &ArrowObjectPool::_pooledAmount);
    fields.Add("willGrow", &ArrowObjectPool::_willGrow);
}

// The arrow comes back inactive and unbound, so the caller must activate or bind it before asking
// again, or the same one is returned.
Engine::Ref<Indicator> ArrowObjectPool::GetPooledObject() {
    for (const auto& arrow : _pooledObjects) {
        if (!arrow->Active() && !arrow->isBound) return arrow;
    }
    return _willGrow ? Grow() : nullptr;
}

void ArrowObjectPool::DeactivateAllPooledObjects() const {
    for (const auto& arrow : _pooledObjects) arrow->Activate(false);
}

// An amount of zero or less makes none in advance.
void ArrowObjectPool::OnStart() {
    while (std::ssize(_pooledObjects) < _pooledAmount) Grow();
}

Engine::Ref<Indicator> ArrowObjectPool::Grow() {
    const auto arrow = _pooledObject->Instantiate(&Owner())->GetComponent<Indicator>();
    arrow->Activate(false);
    return _pooledObjects.emplace_back(arrow);
}

}  // namespace Game
