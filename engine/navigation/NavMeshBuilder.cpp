/*
 * Turns boxes into a Detour mesh by way of Recast. BuildNavMesh works out the bounds, then drives
 * a Builder through Rasterize, FindRegions and MakePolygons, which must run in that order because
 * each reads what the one before left in the height fields. Lengths in metres become counts of
 * cells on the way: cellSize applies across the ground, kCellHeight upwards. Failures leave as
 * exceptions, and the working data is freed as they unwind.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <recastnavigation/Recast.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/navigation/DetourMesh.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {
namespace {

constexpr float kCellHeight = 0.05F;
/// Recast rounds heights up. A grid that starts just above a round height puts floors at round heights where they are.
constexpr float kGridLift = 0.001F;
// This is 2000 by 2000 cells, or about 600 by 600 metres with a cellSize of 0.3.
constexpr float kMostCells = 4e6F;
// In square metres. Smaller islands, such as the tops of crates, are dropped; smaller regions are merged.
constexpr float kLeastIslandArea = 4;
constexpr float kLeastRegionArea = 36;
// In metres.
constexpr float kLongestEdge = 12;
constexpr float kHeightSampleSpacing = 2;
constexpr float kHeightError = 0.1F;
/// In cells.
constexpr float kOutlineError = 1.1F;
/// A box whose up axis points up at least this well stands upright.
constexpr float kUpright = 0.999F;

/// Corners of a box, wound so that each face looks outwards. The first is the top.
constexpr std::array<std::array<int, 4>, 6> kFaces{
    {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5}, {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}}};

// Recast allocates with functions of its own, so its objects must go back through the matching
// free function, not through delete.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Recast reports failure by returning false; this turns it into an exception, so no later stage
// runs on half-made data.
void Require(bool done) {
    if (!done) throw std::runtime_error("Recast could not build the navigation mesh");
}

// The limits start inside out, so the first corner replaces both. Without boxes they stay that
// way, and Rasterize then finds no positive number of cells.
struct Bounds {
    explicit Bounds(std::span<const NavBox> boxes) {
        for (const NavBox& box : boxes) {
            for (const Vec3& corner : box.Corners()) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
    }

    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};
};

/// Recast's stages, in order: solid cells, open space above them, polygons.
class Builder {
public:
    // Headroom rounds up, so that a gap slightly too low does not pass: 1.8 metres make 36 cells
    // of 0.05. The climb goes to the nearest cell: 0.35 metres make 7.
    Builder(std::span<const NavBox> solids, const NavMeshSettings& settings)
        : _solids(solids),
          _settings(settings),
          _headroom(static_cast<int>(std::ceil(settings.agentHeight / kCellHeight))),
          _climb(static_cast<int>(std::round(settings.stepHeight / kCellHeight))) {}

    void Rasterize(Bounds bounds) {
        // With the lowest corner at height 0 the grid starts at -0.049. A floor at 0 is then 0.98
        // cells up, rounds to 1, and ends at 0.001. The extra cell below gives the lowest floor a
        // span of its own.
        bounds.low.y = (std::floor(bounds.low.y / kCellHeight) - 1) * kCellHeight + kGridLift;
        const Vec3 cells = glm::ceil((bounds.high - bounds.low) / _settings.cellSize);
        // The negated test also catches NaN. Both checks are made on floats, before the casts,
        // since a huge count would not fit an int.
        if (!(cells.x > 0 && cells.z > 0)) throw std::runtime_error("there is no collider to walk on");
        if (cells.x * cells.z > kMostCells) throw std::runtime_error("the area is too large: bound it with a size");
        Require(rcCreateHeightfield(&_context, *_solid, static_cast<int>(cells.x), static_cast<int>(cells.z),
                                    &bounds.low.x, &bounds.high.x, _settings.cellSize, kCellHeight));
        for (const NavBox& box : _solids) Rasterize(box);
        // This filter makes low obstacles walkable when they can be stepped onto from walkable
        // ground. The headroom filter must follow, so that it also judges the spans that were just
        // opened.
        rcFilterLowHangingWalkableObstacles(&_context, _climb, *_solid);
        rcFilterWalkableLowHeightSpans(&_context, _headroom, *_solid);
    }

    void FindRegions() {
        Require(rcBuildCompactHeightfield(&_context, _headroom, _climb, *_solid, *_open));
        // Interiors go first, so that the erosion and the regions see only ground that agents can
        // use.
        for (const NavBox& box : _solids) CloseInterior(box);
        // Rounded up, so that the centre of an agent keeps at least its radius from walls and
        // edges.
        Require(rcErodeWalkableArea(&_context, static_cast<int>(std::ceil(InCells(_settings.agentRadius))), *_open));
        Require(rcBuildDistanceField(&_context, *_open));
        // An area needs dividing by the cell size twice: 4 square metres at 0.3 are 44.4, cut to
        // 44 cells. The regions grow from the distance field, which therefore has to be there
        // already.
        Require(rcBuildRegions(&_context, *_open, 0, static_cast<int>(InCells(InCells(kLeastIslandArea))),
                               static_cast<int>(InCells(InCells(kLeastRegionArea)))));
    }

    std::shared_ptr<DetourMesh> MakePolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
        const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
        Require(rcBuildContours(&_context, *_open, kOutlineError, static_cast<int>(InCells(kLongestEdge)), *outlines));
        // Without outlines the mesh stays empty, and the next check words the error for the level
        // rather than for Recast.
        if (outlines->nconts > 0) Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *mesh));
        if (mesh->npolys == 0) throw std::runtime_error("there is no collider to walk on");
        Require(rcBuildPolyMeshDetail(&_context, *mesh, *_open, kHeightSampleSpacing, kHeightError, *heights));
        // Recast lifts these by a cell, which would leave agents hovering.
        for (int i = 0; i < heights->nverts; ++i) heights->verts[3 * i + 1] -= kCellHeight;
        // Searches pass over polygons without a flag.
        std::fill_n(mesh->flags, mesh->npolys, 1);

        dtNavMeshCreateParams polygons{.verts = mesh->verts,
                                       .vertCount = mesh->nverts,
                                       .polys = mesh->polys,
                                       .polyFlags = mesh->flags,
                                       .polyAreas = mesh->areas,
                                       .polyCount = mesh->npolys,
                                       .nvp = mesh->nvp,
                                       .detailMeshes = heights->meshes,
                                       .detailVerts = heights->verts,
                                       .detailVertsCount = heights->nverts,
                                       .detailTris = heights->tris,
                                       .detailTriCount = heights->ntris,
                                       // One tile, without connections off the mesh; its bounds follow.
                                       .offMeshConVerts = nullptr,
                                       .offMeshConRad = nullptr,
                                       .offMeshConFlags = nullptr,
                                       .offMeshConAreas = nullptr,
                                       .offMeshConDir = nullptr,
                                       .offMeshConUserID = nullptr,
                                       .offMeshConCount = 0,
                                       .userId = 0,
                                       .tileX = 0,
                                       .tileY = 0,
                                       .tileLayer = 0,
                                       .bmin = {},
                                       .bmax = {},
                                       .walkableHeight = _settings.agentHeight,
                                       .walkableRadius = _settings.agentRadius,
                                       .walkableClimb = _settings.stepHeight,
                                       .cs = mesh->cs,
                                       .ch = mesh->ch,
                                       .buildBvTree = true};
        rcVcopy(polygons.bmin, mesh->bmin);
        rcVcopy(polygons.bmax, mesh->bmax);
        // The parameters only point into Recast's arrays. Detour copies them into its own tile
        // here, so those arrays have to last until this call and may go afterwards.
        return std::make_shared<DetourMesh>(polygons);
    }

private:
    float InCells(float metres) const { return metres / _settings.cellSize; }

    void Rasterize(const NavBox& box) {
        const auto corners = box.Corners();
        // The y of a unit normal is the cosine of the slope. At a maxSlope of 45 the least is
        // 0.707: a ramp of 30 degrees has 0.866 and is walkable, one of 60 has 0.5 and is not.
        const float leastLevel = std::cos(glm::radians(_settings.maxSlope));
        for (const auto& [a, b, c, d] : kFaces) {
            const float level = Normalized(glm::cross(corners[b] - corners[a], corners[c] - corners[a])).y;
            // A floor's underside is as large as the floor, and changes nothing.
            if (level < -kUpright) continue;
            // Steep faces are still drawn, as unwalkable cells, because they have to block the
            // way.
            const unsigned char area = level >= leastLevel ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Require(rcRasterizeTriangle(&_context, &corners[a].x, &corners[b].x, &corners[c].x, area, *_solid, _climb));
            Require(rcRasterizeTriangle(&_context, &corners[a].x, &corners[c].x, &corners[d].x, area, *_solid, _climb));
        }
    }

    /// Recast sees only faces, and would find a room within every building.
    void CloseInterior(const NavBox& box) {
        // The volume marked below has a level top and upright sides, so it would not fit a tilted
        // box. Turning about the up axis does no harm.
        if ((box.rotation * kUp).y < kUpright) return;
        const auto corners = box.Corners();
        const auto& [a, b, c, d] = kFaces.front();
        const std::array top{corners[a], corners[b], corners[c], corners[d]};
        // A box from 0 to 4, with an agentHeight of 1.8 and a stepHeight of 0.35, closes floors
        // from -1.7 to 3.6, so its roof at 4 stays open. The part below stands in for the
        // underside, which is not drawn: ground at 0 is closed under a box whose bottom is at 1.5,
        // but stays open when it is at 1.9.
        rcMarkConvexPolyArea(&_context, &top.front().x, static_cast<int>(top.size()),
                             box.center.y - box.halfSize.y - _settings.agentHeight + 2 * kCellHeight,
                             box.center.y + box.halfSize.y - _settings.stepHeight - kCellHeight, RC_NULL_AREA, *_open);
    }

    std::span<const NavBox> _solids;
    const NavMeshSettings& _settings;
    // In cells.
    int _headroom;
    int _climb;
    // False turns off Recast's log and timers.
    rcContext _context{false};
    Owned<rcHeightfield> _solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
};

}  // namespace

std::array<Vec3, 8> NavBox::Corners() const {
    std::array<Vec3, 8> corners;
    for (unsigned i = 0; i < corners.size(); ++i) {
        // Index 6 is 110 in binary, so its bits give (0, 1, 1), and the side is (-1, 1, 1). The
        // first face in kFaces is the top because bit 1 is set in all four of its indices.
        const Vec3 side = Vec3(i & 1U, (i >> 1U) & 1U, i >> 2U) * 2.0F - 1.0F;
        corners[i] = center + rotation * (side * halfSize);
    }
    return corners;
}

std::shared_ptr<DetourMesh> BuildNavMesh(std::span<const NavBox> solids, const std::optional<NavBox>& area,
                                         const NavMeshSettings& settings) {
    if (!(settings.cellSize > 0)) throw std::runtime_error("the cellSize must be above 0");
    Bounds bounds(solids);
    bounds.high.y += settings.agentHeight;
    // A turned area counts as the box along the world's axes that holds it: 10 by 10 metres turned
    // by 45 degrees allow about 14.1 by 14.1. Where it misses the solids, high falls below low and
    // Rasterize throws.
    if (area) {
        const Bounds allowed({&*area, 1});
        bounds.low = glm::max(bounds.low, allowed.low);
        bounds.high = glm::min(bounds.high, allowed.high);
    }
    Builder builder(solids, settings);
    builder.Rasterize(bounds);
    builder.FindRegions();
    return builder.MakePolygons();
}

}  // namespace Engine
