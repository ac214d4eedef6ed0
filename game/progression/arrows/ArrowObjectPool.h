#pragma once

#include <vector>

#include "game/shared/Instances.h"

namespace Engine {
class Template;
}

namespace Game {

class Indicator;

/// Keeps the arrows, as children of its object.
class ArrowObjectPool : public Engine::Component {
public:
    static void Describe(Engine::Fields<ArrowObjectPool>& fields);
    static Engine::Ref<ArrowObjectPool> Current() { return InstanceOf<ArrowObjectPool>(); }

    /// The first that is neither shown nor bound; else a new one, or none if the pool may not grow.
    Engine::Ref<Indicator> GetPooledObject();
    void DeactivateAllPooledObjects() const;

private:
    void OnCreate() override { ClaimInstance(*this, Duplicate::TakesOver); }
    void OnStart() override;
    Engine::Ref<Indicator> Grow();

    Engine::Ref<Engine::Template> _pooledObject;
    int _pooledAmount = 1;
    bool _willGrow = true;
    std::vector<Engine::Ref<Indicator>> _pooledObjects;
};

}  // namespace Game
