/*
 * Turns the name of an asset, or its JSON, into objects of the active scene and measures what is
 * there. `Place` loads the asset and handles meshes and particle effects itself; templates and
 * scenes go through `Build`. `PoseAnimators` and the two measuring functions then work on the
 * scene as a whole, whatever was placed.
 */
#include "tools/preview/Subject.h"

#include <fmt/format.h>

#include "engine/EngineRegistration.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Registry.h"
#include "engine/render/Markers.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"

namespace Preview {

using namespace Engine;

namespace {

Ref<Asset> Load(std::string name) {
    if (name.starts_with('{')) {
        // Named by a hash of the text, so the same JSON given twice finds the asset that was
        // defined before.
        const std::string path = fmt::format("preview/Inline{}", std::hash<std::string>()(name));
        if (!Slot<AssetLibrary>().Exists(path)) Slot<AssetLibrary>().Define(path, name);
        return LoadAsset<Asset>(path);
    }
    constexpr std::string_view kFolder = "assets/";
    constexpr std::string_view kEnding = ".json";
    // A file path works as well: `assets/props/Tree.json` becomes `props/Tree`.
    if (name.starts_with(kFolder)) name.erase(0, kFolder.size());
    if (name.ends_with(kEnding)) name.resize(name.size() - kEnding.size());
    return LoadAsset<Asset>(name);
}

void Build(const Asset& asset, const Options& options) {
    // Holds the engine's types alone; the runtime's registry has the game's too and could not tell
    // them apart.
    Registry engine;
    RegisterEngine(engine);
    SceneBuilder builder(Slot<Scenes>().Active(), [&](const Component& component) {
        return !options.runGame && !engine.Find(typeid(component));
    });
    SceneObject* root = nullptr;
    if (const auto* scene = dynamic_cast<const SceneAsset*>(&asset)) {
        builder.Build(*scene);
    } else if (const auto* source = dynamic_cast<const Template*>(&asset)) {
        root = builder.Build(*source, nullptr);
    } else {
        throw std::invalid_argument(asset.Path() + " is not a mesh, a particle effect, a template or a scene.");
    }
    // Comes before the root is shown, so a failed build leaves by the exception and its root is
    // not activated here.
    builder.ThrowIfFailed();
    // A piece of interface without a canvas is put under a new one. That happens before it is
    // activated, and `KeepPose::Local` keeps the placement that the template gives it.
    if (root && root->GetComponent<AnchoredRect>() && !root->GetComponent<Canvas>()) {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        root->SetParent(canvas, KeepPose::Local);
    }
    if (root) root->SetActive(true);
    builder.Release();
}

}  // namespace

void Place(const std::string& name, const Options& options) {
    const Ref<Asset> asset = Load(name);
    if (const Ref<Mesh> mesh = asset.As<Mesh>()) {
        const Ref<SceneObject> object = SceneObject::Create(mesh->Name());
        object->AddComponent<StillScenery>();
        object->AddComponent<MeshRenderer>()->mesh = mesh;
    } else if (const Ref<ParticleEffect> effect = asset.As<ParticleEffect>()) {
        const Ref<ParticleSystem> system = SceneObject::Create(effect->Name())->AddComponent<ParticleSystem>();
        system->effect = effect;
        system->Play();
    } else {
        Build(*asset, options);
    }
}

void PoseAnimators(const Options& options, float seconds) {
    if (options.state.empty() && options.clip.empty()) return;
    const Ref<Animator> animator = Slot<Scenes>().FindFirst<Animator>();
    if (!animator) throw std::invalid_argument("There is no animator to pose.");
    // With both a state and a clip, the clip wins.
    if (options.clip.empty()) return animator->PoseState(options.state, seconds);
    animator->PoseClip(LoadAsset<AnimationClip>(options.clip), seconds);
}

// Stays empty when nothing is showing, which `Shoot` checks before it frames.
Bounds SceneBounds() {
    Bounds bounds;
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) bounds.Add(renderer->WorldBounds());
    for (const ParticleSystem* system : Roster<ParticleSystem>::All()) {
        for (const Particle& particle : system->Particles()) {
            // Particles of a local emitter are kept relative to their system and must be brought
            // into the world first; the others are there already.
            const Vec3 center =
                particle.emitter->local ? system->Owner().TransformPoint(particle.position) : particle.position;
            bounds.Add(Bounds{center - particle.size / 2, center + particle.size / 2});
        }
    }
    return bounds;
}

std::size_t SceneTriangles() {
    std::size_t triangles = 0;
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        if (renderer->mesh) triangles += renderer->mesh->TriangleCount();
    }
    return triangles;
}

}  // namespace Preview
