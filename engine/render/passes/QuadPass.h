#pragma once

#include <span>
#include <vector>

#include "engine/render/Gizmos.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/particles/ParticleEffect.h"
#include "engine/render/passes/Atmosphere.h"

namespace Engine {

/// A flat, unlit shape in the world: a particle, a contact shadow or a light in the sky.
struct Quad {
    Vec3 center;
    /// From the centre to the middles of two edges.
    Vec3 right;
    Vec3 up;
    Color color{};
    ParticleShape shape = ParticleShape::Disc;
    /// From 0, covering what is behind it, to 1, adding its light.
    float additive = 0;
    float fog = 1;
    /// Drawn so much nearer than it is, in the same place on the screen, so that it wins against what it lies on.
    float lift = 0;
};

/// Draws quads and gizmos, in one call each.
class QuadPass {
public:
    QuadPass();

    /// Farthest first; it reorders them.
    void Draw(std::span<Quad> quads, const View& view, const Atmosphere& atmosphere);
    void Draw(const Gizmos& gizmos, const View& view, const Atmosphere& atmosphere);

private:
    struct Vertex {
        Vec3 position;
        /// From -1 to 1 across the quad.
        Vec2 corner;
        Vec4 color;
        float shape = 0;
        float fog = 0;
        float lift = 0;
    };

    void Flush(GLenum mode);

    Gl::Program _program;
    Gl::VertexArray _array;
    std::vector<Vertex> _vertices;
};

}  // namespace Engine
