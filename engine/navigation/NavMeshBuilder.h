#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Math.h"

namespace Engine {

class DetourMesh;
struct NavMeshSettings;

/// A box in the world, turned any way.
struct NavBox {
    /// Bits 0, 1 and 2 of a corner's index say that it is on the positive side in x, y and z.
    std::array<Vec3, 8> Corners() const;

    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 halfSize{0};
};

/// Runs Recast over solid boxes, within `area` if there is one.
/// Throws `std::runtime_error`, with words for a level's author, when that gives no mesh.
std::shared_ptr<DetourMesh> BuildNavMesh(std::span<const NavBox> solids, const std::optional<NavBox>& area,
                                         const NavMeshSettings& settings);

}  // namespace Engine
