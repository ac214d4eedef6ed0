/*
 * Turns quads and gizmos into coloured vertices and draws them with one shader. Both Draw
 * overloads fill the shared _vertices, and Flush uploads, draws and empties it, so each batch
 * starts from nothing. Colours are premultiplied before upload, so that one blend function can
 * serve quads that cover and quads that glow.
 */
#include "engine/render/passes/QuadPass.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::array<Vec2, 6> kCorners{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};

// Lift changes depth alone: the point is moved towards the eye, and its depth is multiplied by the
// old w, so x, y and w stay put on the screen. The test on w keeps the moved point from reaching
// the eye; a lift of 0.5 works only where w is above 1. Fog scales all four channels, so a quad
// fades out instead of taking on the sky's colour.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 shapeFogLift;
out vec2 point;
flat out vec4 paint;
flat out float shape;

void main() {
    float range = distance(position, eye);
    point = corner;
    shape = shapeFogLift.x;
    paint = vec4(Saturate(color.rgb), color.a) * (1.0 - FogAmount(range) * shapeFogLift.y);
    gl_Position = viewProjection * vec4(position, 1.0);
    if (shapeFogLift.z > 0.0 && gl_Position.w > 2.0 * shapeFogLift.z) {
        vec4 lifted = viewProjection * vec4(mix(position, eye, shapeFogLift.z / range), 1.0);
        gl_Position.z = lifted.z / lifted.w * gl_Position.w;
    }
}
)";

// The shapes are numbered as in ParticleShape.
constexpr std::string_view kFragmentShader = R"(
in vec2 point;
flat in vec4 paint;
flat in float shape;
out vec4 pixel;

void main() {
    float radius = length(point);
    float edge = abs(dFdx(point.x)) + abs(dFdy(point.x)) + 0.001;
    float inside = max(1.0 - radius * radius, 0.0);
    float cover = 1.0;
    if (shape == 0.0) cover = (1.0 - radius) / edge;
    if (shape == 1.0) cover = inside * inside;
    if (shape == 3.0) cover = (1.0 - sqrt(abs(point.x)) - sqrt(abs(point.y))) * 6.0 + 0.6 * inside;
    if (shape == 4.0) cover = min((1.0 - radius) / edge, (radius - 0.7) * 3.5);
    pixel = paint * clamp(cover, 0.0, 1.0);
}
)";

// For blending as source + destination * (1 - alpha). With an alpha of 0.5, additive 0 halves what
// lies behind, while additive 1 writes alpha 0 and leaves it whole under the added light.
Vec4 Premultiplied(const Color& color, float additive) {
    return Vec4(color.r, color.g, color.b, 1 - additive) * color.a;
}

}  // namespace

QuadPass::QuadPass()
    : _program(kVertexShader, kFragmentShader, Atmosphere::kShaderPrelude),
      _array(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                              {2, GL_FLOAT, offsetof(Vertex, corner)},
                              {4, GL_FLOAT, offsetof(Vertex, color)},
                              {3, GL_FLOAT, offsetof(Vertex, shape)}}) {}

void QuadPass::Draw(std::span<Quad> quads, const View& view, const Atmosphere& atmosphere) {
    if (quads.empty()) return;
    // The eye's own depth would shift each key equally, so it needn't be subtracted. A stable sort
    // keeps quads of equal depth in the order given, so they don't swap from frame to frame.
    std::ranges::stable_sort(quads, std::greater(),
                             [&](const Quad& quad) { return glm::dot(quad.center, view.forward); });
    for (const Quad& quad : quads) {
        for (const Vec2& corner : kCorners) {
            _vertices.push_back({quad.center + quad.right * corner.x + quad.up * corner.y, corner,
                                 Premultiplied(quad.color, quad.additive), static_cast<float>(quad.shape), quad.fog,
                                 quad.lift});
        }
    }
    atmosphere.Apply(_program, view);
    Flush(GL_TRIANGLES);
}

void QuadPass::Draw(const Gizmos& gizmos, const View& view, const Atmosphere& atmosphere) {
    const auto draw = [this](std::span<const Gizmos::Point> points, GLenum mode) {
        for (const auto& [position, color] : points) {
            // Fog and lift keep their default of 0, so gizmos neither fade with distance nor shift
            // in depth.
            _vertices.push_back({position, {}, Premultiplied(color, 0), static_cast<float>(ParticleShape::Square)});
        }
        Flush(mode);
    };
    atmosphere.Apply(_program, view);
    // This affects the triangles only, as lines have no facing.
    glEnable(GL_CULL_FACE);
    draw(gizmos.Triangles(), GL_TRIANGLES);
    draw(gizmos.Lines(), GL_LINES);
}

void QuadPass::Flush(GLenum mode) {
    _array.SetVertices(_vertices);
    _array.Draw(0, _vertices.size(), mode);
    // Clearing keeps the memory for the next batch.
    _vertices.clear();
}

}  // namespace Engine
