/*
 * Draws the scenery's casters into a depth texture as the sun sees them and hands the result to
 * other programs. Update does so only when the scenery or the sun has changed, with a projection
 * that Fit wraps around the casters. Apply passes on the matrix and texel size that the last
 * Update left, so an Update has to come first.
 */
#include "engine/render/passes/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Drawing.h"
#include "engine/render/passes/StillBatch.h"

namespace Engine {
namespace {

constexpr int kSide = 2048;
// The constructor binds the map here and Apply only names the unit, so no other 2D texture may be
// bound to it.
constexpr int kTextureUnit = 7;
constexpr float kMargin = 2;
// Both keep a surface from shading itself: the first in texels along its normal, the second in steps of its slope.
constexpr float kLift = 1.2F;
constexpr float kSlopeBias = 1.5F;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 matrix;
void main() { gl_Position = matrix * vec4(position, 1.0); }
)";

}  // namespace

ShadowMap::ShadowMap() : _program(kVertexShader, "void main() {}") {
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, kSide, kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A read through sampler2DShadow now gives the outcome of a depth comparison, not the depth,
    // and the linear filter smooths those outcomes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Id(), 0);
}

void ShadowMap::Update(StillBatch& scenery, bool sceneryChanged, const Lighting& lighting) {
    const Vec3 sun = lighting.SunDirection();
    if (!sceneryChanged && sun == _sun) return;
    // Fit reads _sun, so it is stored first.
    _sun = sun;
    const Mat4 toClip = Fit(scenery);
    // Takes clip space, -1 to 1, to texture space, 0 to 1, in depth as well: 0.5 becomes 0.75.
    _matrix = glm::scale(glm::translate(Mat4(1), Vec3(0.5F)), Vec3(0.5F)) * toClip;

    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
    glViewport(0, 0, kSide, kSide);
    // This comes before the scissor test, which would limit the clear too and leave old depths in
    // the border.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The border stays clear, so that all beyond the map is lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kSide - 2, kSide - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kSlopeBias);
    _program.Use();
    _program.Set("matrix", toClip);
    scenery.DrawCasters();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);

    DrawStatistics& statistics = Slot<Drawing>().statistics;
    // Moves the count to the baked triangles and starts it again from 0, so that this draw isn't
    // taken for part of the frame's.
    statistics.bakedTriangles = std::exchange(statistics.triangles, 0);
}

void ShadowMap::Apply(const Gl::Program& program) const {
    program.Set("shadowMap", kTextureUnit);
    program.Set("shadowMatrix", _matrix);
    program.Set("shadowLift", kLift * _metresPerTexel);
    program.Set("shadowTexel", 1.0F / kSide);
}

Mat4 ShadowMap::Fit(const StillBatch& scenery) {
    // Turns the world so that z runs along the light, away from the sun. No shift is needed, as
    // the box below carries the position.
    const Quat toSun = glm::inverse(LookRotation(-_sun));
    Bounds seen;
    for (const Vec3& corner : scenery.CasterCorners()) seen.Add(toSun * corner);
    const Vec3 low = seen.Center() - seen.Size() / 2.0F - kMargin;
    const Vec3 high = seen.Center() + seen.Size() / 2.0F + kMargin;
    // The wider side decides: 102.4 across gives 0.05 per texel, and so a lift of 0.06 in Apply.
    _metresPerTexel = std::max(high.x - low.x, high.y - low.y) / kSide;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * glm::mat4_cast(toSun);
}

}  // namespace Engine
