/*
 * Keeps a tree of objects consistent: who is below whom, which scene they are in, what is active
 * and what is doomed. `MoveTo` relinks an object, `UpdateActiveFlags` derives activity from the
 * top down, and `SynchronizeComponents` then passes a change on to the components. `Destroy`
 * merely flags a tree and queues it in `Scenes`, which frees it later.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/ObjectPath.h"
#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

Routine DestroyLater(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    if (object) object->Destroy();
}

}  // namespace

SceneObject::SceneObject(std::string_view name, Scene& scene, std::uint64_t& poseChanges)
    : Transform(poseChanges), _name(name), _scene(&scene) {
    // Matches `_active`, which starts out false; `UpdateActiveFlags` begins the activity once the
    // object turns active.
    _activity.End();
}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string_view name, Ref<SceneObject> parent) {
    auto& scenes = Slot<Scenes>();
    SceneObject& object = scenes.MakeObject(name, parent.Get(), scenes.Active());
    // There are no components or children to tell yet, so setting the flag is enough. Below an
    // inactive parent it stays false.
    object.UpdateActiveFlags();
    return &object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetTag(std::string_view tag) {
    auto& tagged = Slot<Scenes>()._tagged;
    // The list holds objects in the order of tagging, so setting a tag again, even the same one,
    // moves the object to the end.
    if (!_tag.empty()) std::erase(tagged, this);
    _tag = tag;
    if (!_tag.empty()) tagged.push_back(this);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) UpdateActivity();
}

SceneObject& SceneObject::Root() {
    return _parent ? _parent->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, KeepPose keep) {
    if (parent == _parent) return;
    // A cycle would make the recursion in `Root` and `Path` endless.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be put below itself.");
    // Taken before the move, because the same local pose means another place in the world below
    // another parent.
    const Pose world = WorldPose();
    MoveTo(parent.Get(), parent ? parent->GetScene() : *_scene);
    if (keep == KeepPose::World) SetWorldPose(world);
    UpdateActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    return FollowPath(*this, path).object;
}

void SceneObject::KeepAcrossLoads() {
    Scene& kept = Slot<Scenes>()._kept;
    if (_scene != &kept) Root().MoveTo(nullptr, kept);
}

void SceneObject::Destroy() {
    // `Doom` flags the whole tree, so destroying a child after its parent queues nothing and
    // raises no second event.
    if (_doomed) return;
    Doom();
    auto& scenes = Slot<Scenes>();
    scenes._doomedObjects.emplace_back(this);
    scenes.ObjectDoomed.Raise(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    StartRoutine(DestroyLater(this, seconds));
}

std::vector<SceneObject*> SceneObject::Tree() {
    std::vector<SceneObject*> tree;
    Visit([&](SceneObject& object) { tree.push_back(&object); });
    return tree;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    // A component added to a doomed object is doomed at once, so that searches skip it like the
    // others.
    component->_doomed = _doomed;
    _components.push_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    Guarded([&] { component.OnBuilt(); });
    component._built = true;
    component.Synchronize();
}

void SceneObject::MoveTo(SceneObject* parent, Scene& scene) {
    // `Siblings` goes by `_parent` and `_scene`: the object must leave the old list before either
    // changes, and join the new one after both are set.
    std::erase(Siblings(), this);
    _parent = parent;
    if (_scene != &scene) Visit([&](SceneObject& object) { object._scene = &scene; });
    Siblings().push_back(this);
    MarkStale();

    // Leaving a doomed tree saves nobody, and joining one seals its fate.
    if (_doomed) Slot<Scenes>()._doomedObjects.emplace_back(this);
    if (parent && parent->_doomed) Destroy();
}

void SceneObject::UpdateActivity() {
    const bool wasActive = _active;
    // The flags of the whole tree are settled before the first component is told.
    UpdateActiveFlags();
    if (_active != wasActive) SynchronizeComponents();
}

void SceneObject::UpdateActiveFlags() {
    const bool active = _activeSelf && !_held && (!_parent || _parent->_active);
    // Where the flag stays the same, nothing below can change either, so the walk stops here.
    if (std::exchange(_active, active) == active) return;
    active ? _activity.Begin() : _activity.End();
    for (SceneObject* child : _children) child->UpdateActiveFlags();
}

void SceneObject::SynchronizeComponents() {
    // The callbacks may rearrange the tree, so they are listed first: on a shared stack, to allocate nothing.
    auto& stack = Slot<Scenes>()._synchronizing;
    // A callback may get here again. If the outer call filled entries 0 to 2, the inner one works
    // from 3 on and cuts the stack back to 3. Entries are read by index because the inner call may
    // reallocate the stack.
    const std::size_t first = stack.size();
    Visit([&](SceneObject& object) {
        for (const auto& component : object._components) stack.push_back(component.get());
    });
    for (std::size_t i = first, end = stack.size(); i < end; ++i) stack[i]->Synchronize();
    stack.resize(first);
}

void SceneObject::Doom() {
    Visit([](SceneObject& object) {
        object._doomed = true;
        for (const auto& component : object._components) component->_doomed = true;
    });
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    for (SceneObject* object : Slot<Scenes>()._tagged) {
        if (object->IsActive() && !object->IsDoomed() && object->HasTag(tag)) return object;
    }
    return {};
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* object : Slot<Scenes>()._tagged) {
        if (object->IsActive() && !object->IsDoomed() && object->HasTag(tag)) found.emplace_back(object);
    }
    return found;
}

}  // namespace Engine
