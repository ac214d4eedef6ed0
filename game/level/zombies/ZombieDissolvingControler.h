#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Game {

/// Burns a dead zombie away.
class ZombieDissolvingControler : public Engine::Component {
public:
    static void Describe(Engine::Fields<ZombieDissolvingControler>& fields);

    void TriggerDissolve();

private:
    void OnCreate() override;
    Engine::Routine Dissolve() const;

    Engine::Ref<Engine::Material> _dissolveMat;
    // When the data lists none in either, all that the zombie is made with, its loose pieces included.
    std::vector<Engine::Ref<Engine::MeshRenderer>> _skinnedMeshes;
    std::vector<Engine::Ref<Engine::MeshRenderer>> _meshRenderers;
    std::vector<Engine::Ref<Engine::Material>> _skinnedMaterials;
    /// The share that goes with each step.
    float _dissolveRate = 0.0125F;
    /// The seconds between steps.
    float _refreshRate = 0.025F;
};

}  // namespace Game
