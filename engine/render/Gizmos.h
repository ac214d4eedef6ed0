#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Mesh;
struct Geometry;

/// Collects the helper shapes of one frame. They are drawn unlit, over the scene's own depth.
class Gizmos {
public:
    struct Point {
        Vec3 position;
        Color color;
    };

    void DrawLine(const Vec3& from, const Vec3& to);
    void DrawCube(const Vec3& center, const Vec3& size);
    void DrawWireCube(const Vec3& center, const Vec3& size);
    void DrawSphere(const Vec3& center, float radius);
    void DrawMesh(const Mesh& mesh, const Pose& pose);

    /// In the world: two points a line, and three a triangle.
    std::span<const Point> Lines() const { return _lines; }
    std::span<const Point> Triangles() const { return _triangles; }

    // Both hold for the shapes that follow, and are reset for each source.
    Color color;
    Pose space;

private:
    void DrawGeometry(const Geometry& geometry, const Pose& pose);

    std::vector<Point> _lines;
    std::vector<Point> _triangles;
};

/// What a component implements to show helper shapes while `Drawing::showGizmos` is set.
class GizmoSource {
public:
    virtual ~GizmoSource() = default;
    virtual void OnDrawGizmos(Gizmos& gizmos) = 0;
};

}  // namespace Engine
