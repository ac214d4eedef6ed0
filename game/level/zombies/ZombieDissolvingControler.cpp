/*
 * Turns a dead zombie to the dissolve material and raises that material's dissolve amount in timed
 * steps. The renderers come from the data or, failing that, from the zombie's children, and must
 * be settled before the trigger collects their materials for the routine.
 */
#include "game/level/zombies/ZombieDissolvingControler.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void ZombieDissolvingControler::Describe(Engine::Fields<ZombieDissolvingControler>& fields) {
    fields.Add("dissolveMat", &ZombieDissolvingControler::_dissolveMat).Required();
    fields.Add("skinnedMeshes", &ZombieDissolvingControler::_skinnedMeshes);
    fields.Add("meshRenderers", &ZombieDissolvingControler::_meshRenderers);
    fields.Add("dissolveRate", &ZombieDissolvingControler::_dissolveRate);
    fields.Add("refreshRate", &ZombieDissolvingControler::_refreshRate);
}

void ZombieDissolvingControler::OnCreate() {
    // One filled list is enough to keep the search from running, so data that lists some renderers
    // must list all that should dissolve.
    if (!_skinnedMeshes.empty() || !_meshRenderers.empty()) return;
    _meshRenderers = Owner().GetComponentsInChildren<Engine::MeshRenderer>(Engine::Search::IncludeInactive);
}

void ZombieDissolvingControler::TriggerDissolve() {
    for (const auto* renderers : {&_skinnedMeshes, &_meshRenderers}) {
        for (const auto& renderer : *renderers) {
            if (!renderer) continue;
            // The swap comes first, so that the material collected next is the dissolving one and
            // not the one it replaces.
            renderer->SetMaterial(_dissolveMat);
            _skinnedMaterials.push_back(renderer->OwnMaterial());
        }
    }
    StartRoutine(Dissolve());
}

Engine::Routine ZombieDissolvingControler::Dissolve() const {
    constexpr double kLieWholeSeconds = 1;
    co_await Engine::Seconds(kLieWholeSeconds);
    // With the defaults, 1 / 0.0125 gives about 80 steps of 0.025 seconds, so some two seconds.
    // The rate must be positive for the loop to end, and the last amount may pass 1.
    for (float amount = 0; amount < 1;) {
        amount += _dissolveRate;
        for (const auto& material : _skinnedMaterials) {
            if (material) material->SetFloat(Engine::Material::kDissolveAmount, amount);
        }
        co_await Engine::Seconds(_refreshRate);
    }
}

}  // namespace Game
