/*
 * Runs the life of scenes and their objects, from loading to freeing. `Load` builds a scene
 * completely before it touches those already loaded, and `LoadAsync` queues the same work for a
 * later frame. Enabled components wait in `_starting` until `RunStarts`, which also precedes every
 * kind of update. Whatever is doomed during a frame gathers in lists that `DestroyDoomed` empties
 * in the destruction phase, with `DestroyTrees` doing the teardown for objects, unloaded scenes
 * and shutdown alike.
 */
#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneBuilder.h"

namespace Engine {

namespace {

int BuildIndexOf(const SceneAsset& asset) {
    const auto& scenes = ProjectSettings::Get().scenes;
    const auto listed = std::ranges::find(scenes, asset.Path());
    return listed == scenes.end() ? Scene::kNotInBuild : static_cast<int>(listed - scenes.begin());
}

}  // namespace

// `RunUpdates` uses the tick as an index, so the lists must stand in the order of the values of
// `Component::Tick`.
Scenes::Scenes()
    : _updates{UpdateList(Component::Tick::PhysicsStep), UpdateList(Component::Tick::Update),
               UpdateList(Component::Tick::LateUpdate)} {
    // `_active` must point at a scene from the start, since `Active` dereferences it. `Unload`
    // keeps this up with another empty scene.
    _active = _scenes.emplace_back(std::make_unique<Scene>("Empty")).get();

    auto& loop = Slot<FrameLoop>();
    loop.On(Phase::Start).Subscribe({this, &Scenes::AdvanceLoads});
    loop.On(Phase::Start).Subscribe({this, &Scenes::RunStarts});
    loop.On(Phase::BeforePhysicsStep).Subscribe([this] { RunUpdates(Component::Tick::PhysicsStep); });
    loop.On(Phase::Update).Subscribe([this] { RunUpdates(Component::Tick::Update); });
    loop.On(Phase::LateUpdate).Subscribe([this] { RunUpdates(Component::Tick::LateUpdate); });
    loop.On(Phase::Destruction).Subscribe({this, &Scenes::DestroyDoomed});
    Runtime::Current().Stopping.Subscribe({this, &Scenes::DestroyEverything});
}

Scenes::~Scenes() {
    DestroyEverything();
}

Ref<Scene> Scenes::Load(const Ref<SceneAsset>& asset, LoadMode mode) {
    auto made = std::make_unique<Scene>(std::string(asset->Name()), BuildIndexOf(*asset));
    // Declared after `made`, so if the build fails the builder destroys its objects while their
    // scene still exists.
    SceneBuilder builder(*made);
    builder.Build(*asset);
    builder.ThrowIfFailed();

    Scene& scene = *_scenes.emplace_back(std::move(made));
    // The new scene is last in the list, so unloading from the front until it comes first removes
    // all the others, and the list never runs empty on the way.
    if (mode == LoadMode::Single) {
        while (_scenes.front().get() != &scene) Unload(*_scenes.front());
        _active = &scene;
    }
    // The new objects come to life after the old scenes are gone and `_active` is set, so their
    // callbacks find the new state.
    builder.Release();
    return &scene;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(Ref<SceneAsset> asset, LoadMode mode) {
    // The caller and the queue share one `SceneLoad`, which is how a change to `allowActivation`
    // reaches `AdvanceLoads`.
    return _loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{&*asset, mode}));
}

Ref<SceneAsset> Scenes::AtBuildIndex(int buildIndex) {
    const auto& scenes = ProjectSettings::Get().scenes;
    // The signed index is compared without conversion. With three scenes, 0 to 2 pass, while -1
    // and 3 throw.
    if (buildIndex < 0 || std::cmp_greater_equal(buildIndex, scenes.size())) {
        throw std::out_of_range(fmt::format("There is no scene with build index {}.", buildIndex));
    }
    return LoadAsset<SceneAsset>(scenes[static_cast<std::size_t>(buildIndex)]);
}

Pending<> Scenes::UnloadAsync(Ref<Scene> scene) {
    return _unloads.emplace_back(scene, Pending<>()).second;
}

std::vector<Ref<Scene>> Scenes::Loaded() const {
    std::vector<Ref<Scene>> loaded;
    loaded.reserve(_scenes.size());
    for (const auto& scene : _scenes) loaded.emplace_back(scene.get());
    return loaded;
}

std::vector<SceneObject*> Scenes::ActiveRoots() const {
    std::vector<SceneObject*> roots = _kept._roots;
    for (const auto& scene : _scenes) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    std::erase_if(roots, [](const SceneObject* root) { return !root->IsActive() || root->IsDoomed(); });
    return roots;
}

SceneObject& Scenes::MakeObject(std::string_view name, SceneObject* parent, Scene& scene) {
    // The constructor is private, which rules out `std::make_unique`. A parent's scene takes
    // precedence over the one passed in.
    std::unique_ptr<SceneObject> made(new SceneObject(name, parent ? parent->GetScene() : scene, _poseChanges));
    SceneObject& object = *made;
    _objects.emplace(&object, std::move(made));
    // The new object is inactive until the caller updates its flags. Below a doomed parent it
    // needs no place in the queue, since it goes with the parent's tree.
    if (parent) {
        object._parent = parent;
        object._layer = parent->_layer;
        object._doomed = parent->_doomed;
    }
    object.Siblings().push_back(&object);
    return object;
}

void Scenes::OnComponentEnabled(Component& component) {
    if (!component._started) _starting.emplace_back(&component);
    for (UpdateList& list : _updates) list.Add(component);
}

void Scenes::RunStarts() {
    // By index: a start may enable more components, which start in the same pass.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // A component disabled before its start is dropped here with `_started` still false, so
        // enabling it again queues it anew. One that was queued twice starts once.
        if (component && component->_running && !std::exchange(component->_started, true)) {
            Guarded([&] { component->OnStart(); });
        }
    }
    _starting.clear();
}

void Scenes::RunUpdates(Component::Tick tick) {
    RunStarts();
    _updates[static_cast<std::size_t>(tick)].Run();
}

// A load takes at least two frames: the first raises the progress from 0 to 0.9 and returns, a
// later one activates it if allowed. Only the front is looked at, so a load held back also holds
// those behind it.
void Scenes::AdvanceLoads() {
    if (_loads.empty()) return;
    const std::shared_ptr<SceneLoad> load = _loads.front();
    // One frame at the threshold lets the caller hold the activation back.
    if (std::exchange(load->progress, SceneLoad::kReadyToActivate) == 0 || !load->allowActivation) return;
    // Removed before loading, so that a failing load is not tried again.
    _loads.pop_front();
    try {
        load->done.Resolve(Load(load->asset, load->mode));
        load->progress = 1;
    } catch (const DataError& error) {
        LogException(error);
        load->done.Fail(std::current_exception());
    }
}

void Scenes::DestroyDoomed() {
    // The list is swapped out first: an unload requested by a callback during this loop waits for
    // the next destruction phase.
    for (const auto& [scene, done] : std::exchange(_unloads, {})) {
        if (scene) Unload(*scene);
        done.Resolve();
    }
    // Callbacks may doom more, which is destroyed in the same phase, round by round, until both
    // lists are empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyComponent(*component);
        }
        DestroyTrees(std::exchange(_doomedObjects, {}));
    }
}

void Scenes::DestroyComponent(Component& component) {
    // `OnDestroy` has to run while the component still belongs to its object; its life ends next,
    // and its memory goes last.
    Retire(component);
    component.EndLife();
    Slot<Scheduler>().EndOrphans();
    std::erase_if(component._owner->_components, [&](const auto& owned) { return owned.get() == &component; });
}

void Scenes::DestroyTrees(const std::vector<Ref<SceneObject>>& roots) {
    for (const Ref<SceneObject>& root : roots) {
        if (!root) continue;
        // Roots that come from `Unload` or `DestroyEverything` may never have been through
        // `Destroy`, so they are flagged here.
        root->Doom();
        // Forces the tree inactive without touching its own switch. All trees are switched off
        // before the first `OnDestroy` below.
        root->_held = true;
        root->UpdateActivity();
    }
    for (const Ref<SceneObject>& root : roots) {
        // `Tree` returns a copy, because callbacks may relink children. The components go by index
        // against the current size, so one added meanwhile is retired too.
        for (SceneObject* object : root ? root->Tree() : std::vector<SceneObject*>()) {
            for (std::size_t i = 0; i < object->_components.size(); ++i) Retire(*object->_components[i]);
        }
    }

    std::vector<SceneObject*> dead;
    for (const Ref<SceneObject>& root : roots) {
        SceneObject* top = root.Get();
        if (!top) continue;
        // Once unlinked, a child that was queued before its parent is not visited a second time
        // with the parent's tree.
        std::erase(top->Siblings(), top);
        top->Visit([&](SceneObject& object) {
            object.EndLife();
            for (const auto& component : object._components) component->EndLife();
            dead.push_back(&object);
        });
    }
    Slot<Scheduler>().EndOrphans();
    std::erase_if(_tagged, [](const SceneObject* object) { return !object->Life(); });
    // Components of all dead objects go before the first object is freed, so a component's
    // destructor does not outlive its owner.
    for (SceneObject* object : dead) object->_components.clear();
    for (const SceneObject* object : dead) _objects.erase(object);
}

void Scenes::DestroyEverything() {
    // Again and again, because a callback may make something on its way out.
    while (!_objects.empty()) {
        std::vector<Ref<SceneObject>> roots;
        for (const auto& scene : _scenes) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
        roots.insert(roots.end(), _kept._roots.begin(), _kept._roots.end());
        DestroyTrees(roots);
    }
}

void Scenes::Unload(Scene& scene) {
    while (!scene._roots.empty()) DestroyTrees({scene._roots.begin(), scene._roots.end()});
    // Determined before the scene is freed, since `scene` refers to nothing afterwards.
    const bool wasActive = _active == &scene;
    std::erase_if(_scenes, [&](const auto& owned) { return owned.get() == &scene; });
    if (_scenes.empty()) _scenes.push_back(std::make_unique<Scene>("Empty"));
    if (wasActive) _active = _scenes.front().get();
}

void Scenes::Retire(Component& component) {
    // A component may be doomed by itself and again with its object; the flag lets it through
    // once.
    if (std::exchange(component._destroyed, true)) return;
    component.Synchronize();
    if (component._created) Guarded([&] { component.OnDestroy(); });
}

template <class Notify>
void Scenes::ForEachRunning(Notify notify) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        // The list was made before the first call, and an earlier callback may have destroyed or
        // stopped a later component.
        if (component && component->_running) Guarded([&] { notify(*component); });
    }
}

void Scenes::NotifyPause(bool paused) {
    // Focus is lost before the pause and regained after it: `OnFocus(false)`, `OnPause(true)`,
    // then later `OnPause(false)`, `OnFocus(true)`.
    const auto focus = [=](Component& component) { component.OnFocus(!paused); };
    if (paused) ForEachRunning(focus);
    ForEachRunning([=](Component& component) { component.OnPause(paused); });
    if (!paused) ForEachRunning(focus);
}

void Scenes::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnQuit(); });
}

}  // namespace Engine
