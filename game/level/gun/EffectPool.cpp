/*
 * Builds a fixed set of inactive copies, then hands them out in a ring.
 */
#include "game/level/gun/EffectPool.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"

namespace Game {

void EffectPool::Describe(Engine::Fields<EffectPool>& fields) {
    fields.Add("template", &EffectPool::_template).Required();
    fields.Add("size", &EffectPool::_size);
}

void EffectPool::Fill(const Engine::Ref<Engine::SceneObject>& parent) {
    // Counts what is already there, so a second call adds nothing.
    while (std::ssize(_objects) < _size) {
        _objects.push_back(_template->Instantiate(parent));
        _objects.back()->SetActive(false);
    }
}

Engine::Ref<Engine::SceneObject> EffectPool::Take() {
    // Also keeps the remainder below from dividing by zero.
    if (_objects.empty()) return {};
    const Engine::Ref<Engine::SceneObject> object = _objects[_next];
    // With three copies the turns run 0, 1, 2, 0.
    _next = (_next + 1) % _objects.size();
    object->SetActive(true);
    return object;
}

}  // namespace Game
