#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/Atmosphere.h"
#include "engine/render/passes/MeshBatch.h"

namespace Engine {

/// All still scenery, merged and cut into chunks that are culled one by one.
class StillBatch {
public:
    static bool Takes(const MeshRenderer& renderer);

    /// Merges again if these are not the renderers it has, or if any has changed; says whether it did.
    bool Update(const std::vector<MeshRenderer*>& renderers);
    /// Nearest first, with the program in use.
    void DrawVisible(const View& view, const Atmosphere& atmosphere);
    /// Backdrops cast no shadows.
    void DrawCasters() const;
    /// The corners of what stands up from the ground, which is all that a shadow map need cover.
    const std::vector<Vec3>& CasterCorners() const { return _casterCorners; }

private:
    struct Member {
        bool IsUnchanged() const;

        Ref<MeshRenderer> renderer;
        MeshItem item;
    };

    struct Chunk {
        Bounds bounds;
        float fog = 1;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Merge();
    void CutIntoChunks(MeshBatch& batch);

    std::vector<Member> _members;
    /// Backdrops come last in the indices.
    std::size_t _casterIndices = 0;
    std::vector<Chunk> _chunks;
    std::vector<Vec3> _casterCorners;
    Gl::VertexArray _array = MeshBatch::MakeArray();
};

}  // namespace Engine
