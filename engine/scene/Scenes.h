#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Pending.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/UpdateList.h"

namespace Engine {

enum class LoadMode {
    /// Replaces every loaded scene; objects kept across loads stay.
    Single,
    Additive,
};

/// A scene on its way in. Loads finish in the order they were asked for, at the start of a frame.
struct SceneLoad {
    /// Where the progress stops while activation is held.
    static constexpr float kReadyToActivate = 0.9F;

    Ref<SceneAsset> asset;
    LoadMode mode = LoadMode::Single;
    bool allowActivation = true;
    float progress = 0;
    /// Settled once the scene's components are created. If its data has mistakes, this fails and the old scenes stay.
    Pending<Ref<Scene>> done{};
};

/// Owns every scene and scene object, and runs their components: `Slot<Scenes>()`.
class Scenes {
public:
    Scenes();
    ~Scenes();

    /// Loads within the call. Never call it for a single load from a component: the old scene is destroyed at once.
    Ref<Scene> Load(const Ref<SceneAsset>& asset, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> LoadAsync(Ref<SceneAsset> asset, LoadMode mode = LoadMode::Single);
    /// Throws `std::out_of_range` for an index that the project's list does not have.
    static Ref<SceneAsset> AtBuildIndex(int buildIndex);
    /// Destroys its objects at the end of the frame.
    Pending<> UnloadAsync(Ref<Scene> scene);

    /// Where objects without a parent are made: the scene last loaded singly, unless another was chosen.
    Scene& Active() const { return *_active; }
    void SetActive(Scene& scene) { _active = &scene; }
    /// In the order of their loading.
    std::vector<Ref<Scene>> Loaded() const;

    /// Every component of a class or interface on an active object.
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : ActiveRoots()) {
            for (Ref<T>& component : root->GetComponentsInChildren<T>()) found.push_back(component);
        }
        return found;
    }
    template <class T>
    Ref<T> FindFirst() const {
        for (const SceneObject* root : ActiveRoots()) {
            if (const Ref<T> found = root->GetComponentInChildren<T>()) return found;
        }
        return {};
    }
    /// The roots that are active, those kept across loads first.
    std::vector<SceneObject*> ActiveRoots() const;
    /// Of all scenes, active or not.
    std::size_t ObjectCount() const { return _objects.size(); }
    /// Counts the changes of any object's pose or layer: one who saw the same count last time has nothing to catch up
    /// with.
    std::uint64_t PoseChanges() const { return _poseChanges; }
    /// Raised within `Destroy`, for the object that it was called on.
    Event<SceneObject&> ObjectDoomed;

private:
    friend class Application;
    friend class Component;
    friend class SceneBuilder;
    friend class SceneObject;
    friend Ref<SceneObject> FindWithTag(std::string_view tag);
    friend std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    SceneObject& MakeObject(std::string_view name, SceneObject* parent, Scene& scene);
    void OnComponentEnabled(Component& component);
    void RunStarts();
    void RunUpdates(Component::Tick tick);
    void AdvanceLoads();
    void DestroyDoomed();
    void DestroyTrees(const std::vector<Ref<SceneObject>>& roots);
    void DestroyEverything();
    void Unload(Scene& scene);
    static void Retire(Component& component);
    void DestroyComponent(Component& component);

    void NotifyPause(bool paused);
    void NotifyQuit();
    template <class Notify>
    void ForEachRunning(Notify notify);

    /// Every object counts here, so it is made before any of them and freed after.
    std::uint64_t _poseChanges = 0;
    Scene _kept{"Kept"};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _active = nullptr;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::deque<std::shared_ptr<SceneLoad>> _loads;
    std::vector<std::pair<Ref<Scene>, Pending<>>> _unloads;
    std::vector<SceneObject*> _tagged;
    std::vector<Ref<Component>> _starting;
    std::array<UpdateList, 3> _updates;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Component*> _synchronizing;
};

}  // namespace Engine
