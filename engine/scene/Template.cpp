/*
 * Makes objects from template data through a short-lived `SceneBuilder`. Copies meant for the game
 * are released at the end, while those made for checks are left to be destroyed with their
 * builder.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Scenes.h"

namespace Engine {

namespace {

template <class Position>
Ref<SceneObject> Make(const Template& source, SceneObject* parent, Position position) {
    SceneBuilder builder(Slot<Scenes>().Active());
    const Ref<SceneObject> root = builder.Build(source, parent);
    // Must come before `root` is used, which is null if the data is not an object.
    builder.ThrowIfFailed();
    // Runs before the release, so components already find the final pose when they come to life.
    position(*root);
    builder.Release();
    return root;
}

}  // namespace

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const {
    return Make(*this, parent.Get(), [](SceneObject&) {});
}

Ref<SceneObject> Template::Instantiate(const Vec3& position, const Quat& rotation, Ref<SceneObject> parent) const {
    return Make(*this, parent.Get(), [&](SceneObject& root) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

bool Template::RootHas(bool (*fits)(Component&)) const {
    SceneBuilder builder(Slot<Scenes>().Active());
    const SceneObject* root = builder.Build(*this, nullptr);
    // A root without components gives false, a missing root true.
    return !root || std::ranges::any_of(root->Components(), [&](const auto& component) { return fits(*component); });
}

void Template::Check(const Reader& reader) {
    const Value* isAbstract = Data().Members()->Member("abstract");
    SceneBuilder builder(Slot<Scenes>().Active());
    builder.Build(*this, nullptr);
    // Without an "abstract" entry the template counts as complete and must have its required
    // fields.
    builder.Check(reader, isAbstract && isAbstract->As<bool>());
}

void SceneAsset::Check(const Reader& reader) {
    SceneBuilder builder(Slot<Scenes>().Active());
    builder.Build(*this);
    builder.Check(reader, false);
}

}  // namespace Engine
