#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/passes/Atmosphere.h"
#include "engine/render/passes/MeshBatch.h"

namespace Engine {

class ShadowMap;
class StillBatch;

/// Draws meshes in a few calls: the most repeated as instances, and all the others joined.
class MeshPass {
public:
    MeshPass();

    /// For the draws that follow.
    void Prepare(const View& view, const Atmosphere& atmosphere, const ShadowMap& shadows);
    void DrawStill(StillBatch& scenery, const View& view, const Atmosphere& atmosphere) const;
    // Each reorders the items.
    void DrawOpaque(std::span<MeshItem> items);
    /// Dissolving bodies, far to near, blended over what is drawn; each leaves its depth behind.
    void DrawFading(std::span<MeshItem> items, const Vec3& eye);
    void DrawBlended(std::span<MeshItem> items, const Vec3& eye);

private:
    struct Instance {
        Vec3 position;
        Vec4 rotation;
        Vec3 scale;
        Vec3 tint;
    };

    void DrawInstanced(std::span<const MeshItem> copies);
    void DrawJoined(const Gl::Program& program);
    Gl::VertexArray& ArrayOf(const Geometry& geometry);

    Gl::Program _plain;
    Gl::Program _instanced;
    Gl::Program _dissolving;
    Gl::Program _depthOnly;
    MeshBatch _batch;
    Gl::VertexArray _stream = MeshBatch::MakeArray();
    /// A mesh lives as long as the runtime, so its address stays its own.
    std::unordered_map<const Geometry*, Gl::VertexArray> _arrays;
    std::vector<std::span<MeshItem>> _repeats;
    std::vector<Instance> _instances;
};

}  // namespace Engine
