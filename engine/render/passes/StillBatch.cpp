/*
 * Merges still, opaque meshes into one vertex array and cuts their triangles into chunks that can
 * be culled one by one. Update compares its members with the renderers given and, on any
 * difference, rebuilds everything through Merge and CutIntoChunks. Between rebuilds, DrawVisible
 * uploads the indices of the chunks in view and DrawCasters those of everything but backdrops.
 * Both replace the indices in the same array, so each uploads its own before it draws.
 */
#include "engine/render/passes/StillBatch.h"

#include <algorithm>
#include <span>

#include "engine/render/Markers.h"
#include "engine/render/Mesh.h"

namespace Engine {
namespace {

constexpr std::size_t kChunkTriangles = 48;
/// Wider triangles are chunked apart, or they would keep their small neighbours in view with them.
constexpr float kWideTriangle = 6;
/// What rises less than this is ground.
constexpr float kLeastCasterHeight = 0.25F;

struct Triangle {
    std::array<std::uint32_t, 3> corners;
    Bounds bounds{};
    Vec3 center{};
};

/// Halves the triangles across their widest spread until each run is short enough.
void Split(std::span<Triangle> triangles, std::vector<std::span<Triangle>>& runs) {
    // Either side of the partition in CutIntoChunks, or the backdrops, may be empty; an empty run
    // would become a chunk without bounds.
    if (triangles.empty()) return;
    if (triangles.size() <= kChunkTriangles) return runs.push_back(triangles);
    Bounds spread;
    for (const Triangle& triangle : triangles) spread.Add(triangle.center);
    const int axis = spread.Size().x > spread.Size().z ? 0 : 2;
    // Cutting by count and not by position makes both halves smaller even if all centres coincide,
    // so the recursion ends. 100 triangles become 50 and 50, and then four runs of 25.
    const std::size_t middle = triangles.size() / 2;
    // Only the two sides matter, not the order within them, so a full sort isn't needed. The
    // triangles move in place, and the runs are views into the caller's vector.
    std::ranges::nth_element(triangles, triangles.begin() + static_cast<std::ptrdiff_t>(middle), {},
                             [axis](const Triangle& triangle) { return triangle.center[axis]; });
    Split(triangles.first(middle), runs);
    Split(triangles.subspan(middle), runs);
}

}  // namespace

// A renderer that Update has marked _restless is refused, as is one that is blended or has begun
// to dissolve.
bool StillBatch::Takes(const MeshRenderer& renderer) {
    if (renderer._restless || !Roster<StillScenery>::Covers(renderer.Owner())) return false;
    const Surface surface = renderer.CurrentSurface();
    return surface.blend == Blend::Opaque && surface.dissolve <= 0;
}

bool StillBatch::Member::IsUnchanged() const {
    const Pose& pose = renderer->Owner().WorldPose();
    // The mesh is tested first, as it may have been taken away since the merge. Poses are compared
    // exactly: the slightest move counts as a change.
    return renderer->mesh && &renderer->mesh->GetGeometry() == item.geometry && pose.position == item.pose.position &&
           pose.rotation == item.pose.rotation && pose.scale == item.pose.scale &&
           renderer->CurrentSurface() == item.surface;
}

bool StillBatch::Update(const std::vector<MeshRenderer*>& renderers) {
    const auto isSame = [](const Member& member, const MeshRenderer* renderer) {
        return member.renderer == renderer && member.IsUnchanged();
    };
    // Order and length count too: the same renderers in another order cause a new merge.
    if (std::ranges::equal(_members, renderers, isSame)) return false;

    // Whatever changed while merged is marked before the members are forgotten. A thing that
    // starts to move thus costs one merge, not one for each frame of its movement.
    for (const Member& member : _members) {
        if (member.renderer && !member.IsUnchanged()) member.renderer->_restless = true;
    }
    _members.clear();
    for (MeshRenderer* renderer : renderers) {
        // Those marked just above may still be in this list. A caller that filters with Takes
        // leaves them out next time, and the list then matches _members again.
        if (renderer->_restless) continue;
        _members.push_back(
            {renderer, {&renderer->mesh->GetGeometry(), renderer->Owner().WorldPose(), renderer->CurrentSurface()}});
    }
    Merge();
    return true;
}

void StillBatch::DrawVisible(const View& view, const Atmosphere& atmosphere) {
    _chunksInView.clear();
    for (const Chunk& chunk : _chunks) {
        if (!atmosphere.Shows(chunk.bounds, chunk.fog, view)) continue;
        // The pointers hold because only CutIntoChunks alters _chunks, and this list is emptied
        // before each use.
        _chunksInView.emplace_back(glm::distance(chunk.bounds.Center(), view.eye), &chunk);
    }
    // Nearest first lets the depth test reject more of what lies behind.
    std::ranges::sort(_chunksInView);

    _indicesInView.clear();
    for (const auto& [distance, chunk] : _chunksInView) {
        const auto indices = std::span(_indices).subspan(chunk->first, chunk->count);
        _indicesInView.insert(_indicesInView.end(), indices.begin(), indices.end());
    }
    _array.SetIndices(_indicesInView);
    _array.DrawIndexed(0, _indicesInView.size());
}

void StillBatch::DrawCasters() {
    // Scenery fills the front of _indices, so this prefix leaves out just the backdrops. Low
    // ground is drawn as well, though CasterCorners ignores it.
    _array.SetIndices(std::span(_indices).first(_casterIndices));
    _array.DrawIndexed(0, _casterIndices);
}

void StillBatch::Merge() {
    MeshBatch batch;
    for (const Member& member : _members) batch.Add(member.item);
    CutIntoChunks(batch);
    _array.SetVertices(batch.vertices, GL_STATIC_DRAW);
}

void StillBatch::CutIntoChunks(const MeshBatch& batch) {
    std::vector<Triangle> scenery;
    std::vector<Triangle> backdrops;
    for (std::size_t first = 0; first < batch.indices.size(); first += 3) {
        Triangle triangle{{batch.indices[first], batch.indices[first + 1], batch.indices[first + 2]}};
        for (const std::uint32_t corner : triangle.corners) triangle.bounds.Add(batch.vertices[corner].position);
        triangle.center = triangle.bounds.Center();
        (batch.vertices[triangle.corners[0]].fog < 1 ? backdrops : scenery).push_back(triangle);
    }
    // Three indices for each triangle: with 200 in the scenery, index 600 is the first of the
    // backdrops.
    _casterIndices = scenery.size() * 3;

    // Only the ground plan counts, so a triangle 10 high and 2 across is not wide. The wide ones
    // end up at the back, and partition returns that part.
    const auto wide = std::ranges::partition(scenery, [](const Triangle& triangle) {
        return std::max(triangle.bounds.Size().x, triangle.bounds.Size().z) < kWideTriangle;
    });
    std::vector<std::span<Triangle>> runs;
    Split({scenery.begin(), wide.begin()}, runs);
    Split(wide, runs);
    // Backdrops have to come last: _casterIndices and the isBackdrop test below both rely on it.
    Split(backdrops, runs);

    _chunks.clear();
    _casterCorners.clear();
    _indices.clear();
    for (const std::span<Triangle> run : runs) {
        const bool isBackdrop = _indices.size() >= _casterIndices;
        Chunk chunk{.fog = isBackdrop ? 0.0F : 1.0F, .first = _indices.size(), .count = run.size() * 3};
        // In the order they were built, so that triangles that share corners are drawn together.
        std::ranges::sort(run, {}, [](const Triangle& triangle) { return triangle.corners[0]; });
        // Bounds only what rises from the ground. Were flat ground included, the shadow map would
        // stretch over all of it and its texels would grow coarser.
        Bounds standing;
        for (const Triangle& triangle : run) {
            chunk.bounds.Add(triangle.bounds);
            if (triangle.bounds.Size().y >= kLeastCasterHeight) standing.Add(triangle.bounds);
            _indices.insert(_indices.end(), triangle.corners.begin(), triangle.corners.end());
        }
        _chunks.push_back(chunk);
        if (isBackdrop || standing.IsEmpty()) continue;
        for (int corner = 0; corner < Bounds::kCorners; ++corner) _casterCorners.push_back(standing.Corner(corner));
    }
}

}  // namespace Engine
