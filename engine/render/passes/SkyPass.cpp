/*
 * Draws the sky's gradient on one triangle larger than the screen. The vertex stage gives each
 * corner a view direction, and the fragment stage takes the colour from that direction's height.
 */
#include "engine/render/passes/SkyPass.h"

namespace Engine {
namespace {

/// One triangle that covers the screen.
constexpr std::array<Vec2, 3> kCorners{{{-1, -1}, {-1, 3}, {3, -1}}};

// With z equal to w the depth is 1, the farthest there is, so over a buffer cleared to 1 the depth
// test must accept equal depths.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform vec3 right;
uniform vec3 up;
uniform vec3 forward;
out vec3 direction;

void main() {
    direction = forward + right * corner.x + up * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr std::string_view kFragmentShader = R"(
in vec3 direction;
out vec4 pixel;

void main() { pixel = vec4(SkyColor(normalize(direction).y), 1.0); }
)";

}  // namespace

SkyPass::SkyPass()
    : _program(kVertexShader, kFragmentShader, Atmosphere::kShaderPrelude),
      _triangle(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
    _triangle.SetVertices(kCorners, GL_STATIC_DRAW);
}

void SkyPass::Draw(const View& view, const Atmosphere& atmosphere) const {
    atmosphere.Apply(_program, view);
    // Scaled so that a corner value of 1 falls on the screen's edge.
    _program.Set("right", view.right * view.tangents.x);
    _program.Set("up", view.up * view.tangents.y);
    _program.Set("forward", view.forward);
    _triangle.Draw(0, kCorners.size());
}

}  // namespace Engine
