#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

enum class KeepPose { World, Local };
enum class Search { ActiveOnly, IncludeInactive };

/// A named, placed thing in a scene, with components and children. Its scene owns it; everyone else holds a `Ref`.
/// No search finds an object or a component after `Destroy` has been called on it.
/// It starts on a cache line, so that working out its world pose reads few of them (see `Transform`).
class alignas(64) SceneObject final : public Object, public Transform {
public:
    /// An empty, active object at its parent's origin; without a parent, in the active scene.
    static Ref<SceneObject> Create(std::string_view name, Ref<SceneObject> parent = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    /// The names from its root down, for messages: "Player/Camera/Hands".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string_view tag);
    /// An index into the project's layers.
    int Layer() const { return _layer; }
    /// Changes its pose's version too, so that whoever follows the pose sees it.
    void SetLayer(int layer) {
        _layer = layer;
        MarkStale();
    }

    /// Its own switch.
    bool ActiveSelf() const { return _activeSelf; }
    /// It and all its parents are switched on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    Handle Activity() const override { return _activity.Watch(); }

    Ref<SceneObject> Parent() const { return _parent; }
    SceneObject& Root();
    /// Copy the list before a loop that adds, moves or reorders children.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes it the last child. Without a parent it becomes a root of the scene that it is in.
    void SetParent(Ref<SceneObject> parent, KeepPose keep = KeepPose::World);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Follows names separated by "/", each to the nearest descendant of that name, active or not. "." stays and ".."
    /// goes up.
    Ref<SceneObject> Find(std::string_view path);

    /// Calls `visit(SceneObject&)` for this object and all below it, parents first. It must not rearrange them.
    template <class Visitor>
    void Visit(Visitor&& visit) {
        visit(*this);
        for (SceneObject* child : _children) child->Visit(visit);
    }

    Scene& GetScene() const { return *_scene; }
    /// Its whole tree, from the root down, survives scene loads.
    void KeepAcrossLoads();

    /// Takes effect at the end of the frame, for it and all below it.
    void Destroy();
    /// The same after so much game time.
    void DestroyAfter(float seconds);
    bool IsDoomed() const { return _doomed; }

    /// On an active object the component is created and enabled within the call, after `configure` has run on it.
    template <class T, class Configure>
    Ref<T> AddComponent(Configure configure) {
        auto made = std::make_unique<T>();
        T& component = *made;
        Attach(std::move(made));
        configure(component);
        Awaken(component);
        return &component;
    }
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // T is a component class or an interface that components implement. An empty result means there is none.

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* found = Match<T>(*component)) return {found, *component};
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Looks at this object first, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Looks at this object first, active or not, then depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> found = GetComponent<T>()) return found;
        for (const SceneObject* child : _children) {
            if (!child->_activeSelf && search == Search::ActiveOnly) continue;
            if (const Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, search);
        return found;
    }

    ~SceneObject() override;

private:
    friend class Scenes;
    friend class SceneBuilder;
    friend class Transform;

    SceneObject(std::string_view name, Scene& scene, std::uint64_t& poseChanges);

    template <class T>
    static T* Match(Component& component) {
        return component.IsDoomed() ? nullptr : dynamic_cast<T*>(&component);
    }
    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = Match<T>(*component)) found.emplace_back(match, *component);
        }
    }
    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const SceneObject* child : _children) {
            if (child->_activeSelf || search == Search::IncludeInactive) child->CollectBelow(found, search);
        }
    }

    /// This object and all below it, parents first.
    std::vector<SceneObject*> Tree();
    std::vector<SceneObject*>& Siblings() const;
    void Attach(std::unique_ptr<Component> component);
    static void Awaken(Component& component);
    void MoveTo(SceneObject* parent, Scene& scene);
    void UpdateActivity();
    void UpdateActiveFlags();
    void SynchronizeComponents();
    void Doom();

    // The layer is read with the pose, which lies just before it.
    int _layer = 0;
    std::string _name;
    std::string _tag;
    Scene* _scene;
    std::vector<std::unique_ptr<Component>> _components;
    Lifetime _activity;
    bool _activeSelf = true;
    bool _active = false;
    /// Built but not yet let into the game, so inactive whatever its switch says.
    bool _held = false;
    bool _doomed = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return _owner->GetComponent<T>();
}

/// The first active object with that tag, in the order they were tagged.
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

}  // namespace Engine
