#pragma once

#include <vector>

#include "engine/render/passes/MeshBatch.h"
#include "engine/render/passes/QuadPass.h"

namespace Engine {

/// What one frame shows, gathered from the scene. It keeps its memory from frame to frame.
struct DrawList {
    struct Layer {
        void Add(const MeshItem& item);

        std::vector<MeshItem> opaque;
        /// Opaque meshes that thin out on their way, which are drawn blended, each body as one.
        std::vector<MeshItem> fading;
        std::vector<MeshItem> blended;
        std::vector<Quad> quads;
    };

    /// Leaves out still scenery, and what cannot be seen.
    void Gather(const View& view, const Atmosphere& atmosphere);
    /// The sun or moon and the stars, at that distance.
    void AddHeavens(const View& view, const Lighting& lighting, float distance);

    Layer world;
    /// Hands and gun.
    Layer front;

private:
    void AddMeshes(const View& view, const Atmosphere& atmosphere);
    void AddContactShadows(const View& view, const Atmosphere& atmosphere);
    void AddParticles(const View& view);
};

}  // namespace Engine
