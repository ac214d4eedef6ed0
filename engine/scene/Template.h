#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Value.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A tree of objects that can be made any number of times. docs/data.md describes its file.
class Template : public DocumentAsset {
public:
    /// Makes a copy with the template's own local pose. References within it point at the copy's objects.
    /// Throws `DataError`, and leaves nothing behind, when the data has mistakes.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = {}) const;
    /// The same at a place in the world, where it already stands when its components are created.
    Ref<SceneObject> Instantiate(const Vec3& position, const Quat& rotation, Ref<SceneObject> parent = {}) const;

    /// For the asset check: builds a copy that never runs, and asks whether its root has a component that fits.
    /// True when the copy cannot be built, since the template's own check reports why.
    bool RootHas(bool (*fits)(Component&)) const;

private:
    void Check(const Reader& reader) override;
};

/// The objects of a scene, as `{"objects": [...]}`. `Scenes` loads it.
class SceneAsset : public DocumentAsset {
private:
    void Check(const Reader& reader) override;
};

}  // namespace Engine
