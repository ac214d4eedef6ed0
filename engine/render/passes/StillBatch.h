#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/passes/Atmosphere.h"
#include "engine/render/passes/MeshBatch.h"

namespace Engine {

/// All still scenery, merged and cut into small chunks. Those in view are gathered into one draw call.
class StillBatch {
public:
    static bool Takes(const MeshRenderer& renderer);

    /// Merges again if these are not the renderers it has, or if any has changed; says whether it did.
    bool Update(const std::vector<MeshRenderer*>& renderers);
    /// Nearest first, with the program in use.
    void DrawVisible(const View& view, const Atmosphere& atmosphere);
    /// Backdrops cast no shadows.
    void DrawCasters();
    /// The corners of what stands up from the ground, which is all that a shadow map need cover.
    const std::vector<Vec3>& CasterCorners() const { return _casterCorners; }

private:
    struct Member {
        bool IsUnchanged() const;

        Ref<MeshRenderer> renderer;
        MeshItem item;
    };

    struct Chunk {
        Bounds bounds{};
        float fog = 1;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void Merge();
    void CutIntoChunks(const MeshBatch& batch);

    std::vector<Member> _members;
    /// Chunk after chunk; backdrops come last.
    std::vector<std::uint32_t> _indices;
    std::size_t _casterIndices = 0;
    std::vector<Chunk> _chunks;
    // Kept between frames for their memory only.
    std::vector<std::pair<float, const Chunk*>> _chunksInView;
    std::vector<std::uint32_t> _indicesInView;
    std::vector<Vec3> _casterCorners;
    Gl::VertexArray _array = MeshBatch::MakeArray();
};

}  // namespace Engine
