/*
 * Turns overlay quads into triangles and draws them in the order they were added. Add appends six
 * vertices per quad to one list and notes in a second how many consecutive vertices share a clip
 * and a program. Flush uploads the vertices once, draws run by run under a scissor, and empties
 * both lists. The counts of the runs must add up to the number of vertices, so the two lists grow
 * and are cleared together.
 */
#include "engine/render/overlay/QuadBatch.h"

#include "engine/core/Runtime.h"

namespace Engine {
namespace {

constexpr std::array<std::size_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform vec2 screen;
out vec2 at;
flat out vec4 tint;
flat out float greyness;
void main() {
    at = texel;
    vec3 shown = mix(color.rgb, vec3(dot(color.rgb, kLuminance)), grey);
    tint = vec4(shown * color.a, color.a);
    greyness = grey;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D atlas;
in vec2 at;
flat in vec4 tint;
flat in float greyness;
out vec4 pixel;
void main() {
    vec4 texel = textureLod(atlas, at, 0.0);
    pixel = vec4(mix(texel.rgb, vec3(dot(texel.rgb, kLuminance)), greyness), texel.a) * tint;
})";

constexpr std::string_view kPlainShader = R"(
flat in vec4 tint;
out vec4 pixel;
void main() { pixel = tint; })";

constexpr std::string_view kPrelude = "const vec3 kLuminance = vec3(0.3, 0.59, 0.11);\n";

// Clamped before the cast, which would otherwise wrap: 1.5 would give 383 and end as 127. Within
// range, 0.5 gives 127.5 and is rounded to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * UINT8_MAX));
}

}  // namespace

QuadBatch::QuadBatch()
    : _texturedProgram(kVertexShader, kTexturedShader, kPrelude),
      _plainProgram(kVertexShader, kPlainShader, kPrelude),
      _array(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                              {2, GL_FLOAT, offsetof(Vertex, texel)},
                              {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                              {1, GL_FLOAT, offsetof(Vertex, grey)}}) {}

void QuadBatch::Add(const Corners& screen, const Corners& texels, const Color& color, const Look& look, bool textured) {
    // Only the last run can grow, since joining an earlier one would change the order: clips A, A,
    // B, A make runs of 12, 6 and 6 vertices.
    if (_runs.empty() || _runs.back().clip != look.clip || _runs.back().textured != textured) {
        _runs.push_back({look.clip, textured});
    }
    const Color tint = color * look.tint;
    const std::array bytes{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    for (const std::size_t corner : kTwoTriangles)
        _vertices.push_back({screen[corner], texels[corner], bytes, look.grey});
    _runs.back().count += kTwoTriangles.size();
}

void QuadBatch::Flush() {
    if (_vertices.empty()) return;
    _array.SetVertices(_vertices);
    glEnable(GL_SCISSOR_TEST);
    std::size_t first = 0;
    for (const Run& run : _runs) {
        const Gl::Program& program = run.textured ? _texturedProgram : _plainProgram;
        program.Use();
        program.Set("screen", Slot<Screen>().Size());
        // The edges are rounded, not the width, so clips that share an edge still meet: 10.4 to
        // 20.6 becomes 10 to 21, 11 pixels wide.
        const glm::ivec2 min(glm::round(run.clip.min));
        const glm::ivec2 max(glm::round(run.clip.max));
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        // Passes the old start and moves it on: runs of 12 and 6 start at 0 and 12.
        _array.Draw(std::exchange(first, first + run.count), run.count);
    }
    glDisable(GL_SCISSOR_TEST);
    _vertices.clear();
    _runs.clear();
}

}  // namespace Engine
