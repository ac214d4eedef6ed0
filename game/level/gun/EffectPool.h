#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Template;
}

namespace Game {

/// Ready-made copies of a template that are handed out in turn, even while they are still to be seen.
class EffectPool {
public:
    static void Describe(Engine::Fields<EffectPool>& fields);

    /// Makes the copies, inactive.
    void Fill(const Engine::Ref<Engine::SceneObject>& parent);
    /// The one that has waited longest, activated; empty for a pool of none.
    Engine::Ref<Engine::SceneObject> Take();

private:
    Engine::Ref<Engine::Template> _template;
    int _size = 1;
    std::vector<Engine::Ref<Engine::SceneObject>> _objects;
    std::size_t _next = 0;
};

}  // namespace Game
