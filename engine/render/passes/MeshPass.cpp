/*
 * Draws lists of meshes in few calls, as instances or joined into one stream. Prepare must come
 * before the draws, as it sets the uniforms of the four programs. Meshes to be joined collect in
 * _batch, which each draw method leaves empty for the next, while _repeats is scratch space for
 * runs of items that belong together. The methods for opaque, fading and blended meshes reorder
 * the caller's items in place.
 */
#include "engine/render/passes/MeshPass.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/render/passes/MeshShaders.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/StillBatch.h"

namespace Engine {
namespace {

/// An instanced mesh costs a call of its own, so only the few that save most are drawn that way.
constexpr std::size_t kMostInstancedMeshes = 8;
constexpr std::size_t kLeastInstances = 4;
constexpr float kLeastShadeHeight = 0.01F;

// The definition may lack a line break at its end, as the one for INSTANCED does, because the
// prelude starts with one.
Gl::Program MakeProgram(std::string_view definition) {
    return {MeshShaders::kVertex, MeshShaders::kFragment, std::string(definition).append(Atmosphere::kShaderPrelude)};
}

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// An instance carries position, rotation, scale and colour, so anything else in the surface must
// be at its default. A mirrored pose is left out because it needs the reversed indices that
// MeshBatch::Add writes.
bool CanBeInstanced(const MeshItem& item) {
    return item.surface == Surface{.color = item.surface.color} && !IsMirrored(item.pose);
}

}  // namespace

// Six decimals make the threshold a float in GLSL: 1 would be written as 1.000000.
// DrawList::Layer::Add divides opaque from fading by the same value.
MeshPass::MeshPass()
    : _plain(MakeProgram("")),
      _instanced(MakeProgram("#define INSTANCED")),
      _dissolving(MakeProgram(fmt::format("#define DISSOLVING\n#define WITHERED {:.6f}\n", Surface::kWithered))),
      _depthOnly(MeshShaders::kDepthVertex, MeshShaders::kDepthFragment, Atmosphere::kShaderPrelude) {}

void MeshPass::Prepare(const View& view, const Atmosphere& atmosphere, const ShadowMap& shadows) {
    const Lighting& lighting = atmosphere.lighting;
    const float shadeHeight = std::max(lighting.groundShadeHeight, kLeastShadeHeight);
    for (const Gl::Program* program : {&_plain, &_instanced, &_dissolving, &_depthOnly}) {
        atmosphere.Apply(*program, view);
        shadows.Apply(*program);
        program->Set("sunDirection", lighting.SunDirection());
        program->Set("sunColor", Rgb(lighting.sunColor) * lighting.sunIntensity);
        program->Set("ambientSky", Rgb(lighting.ambientSky));
        program->Set("ambientGround", Rgb(lighting.ambientGround));
        program->Set("shadowStrength", lighting.shadows);
        program->Set("groundShade", lighting.groundShade);
        // A factor and an offset for heights measured from the eye. With the ground at 0, a shade
        // height of 2 and the eye at 1.5 they are -0.5 and 0.25, which gives 1 at the ground and 0
        // at a height of 2.
        program->Set("groundRamp", Vec2(-1, lighting.groundLevel + shadeHeight - view.eye.y) / shadeHeight);
    }
}

void MeshPass::DrawStill(StillBatch& scenery, const View& view, const Atmosphere& atmosphere) const {
    _plain.Use();
    scenery.DrawVisible(view, atmosphere);
}

void MeshPass::DrawOpaque(std::span<MeshItem> items) {
    const std::span<MeshItem> special = std::ranges::partition(items, CanBeInstanced);
    const std::span<MeshItem> usual = items.first(items.size() - special.size());
    // Sorting by address brings the copies of a mesh together, which the search for runs below
    // relies on.
    std::ranges::sort(usual, {}, &MeshItem::geometry);

    _repeats.clear();
    for (auto first = usual.begin(); first != usual.end(); first = _repeats.back().end()) {
        _repeats.emplace_back(first, std::ranges::upper_bound(usual, first->geometry, {}, &MeshItem::geometry));
    }
    // Ranks runs by the vertices that instancing spares: 10 copies of 100 give 900, 3 copies of
    // 1000 give 2000.
    std::ranges::sort(_repeats, std::greater(), [](std::span<MeshItem> copies) {
        return (copies.size() - 1) * copies.front().geometry->vertices.size();
    });
    std::size_t instanced = 0;
    for (const std::span<MeshItem> copies : _repeats) {
        // The number of copies is tested first, so a mesh with too few of them uses up none of the
        // instanced places.
        if (copies.size() >= kLeastInstances && instanced++ < kMostInstancedMeshes) {
            DrawInstanced(copies);
        } else {
            for (const MeshItem& item : copies) _batch.Add(item);
        }
    }

    // Those that wither, still whole, darken in a program of their own.
    const std::span<MeshItem> withering =
        std::ranges::partition(special, [](const MeshItem& item) { return item.surface.dissolve <= 0; });
    for (const MeshItem& item : special.first(special.size() - withering.size())) _batch.Add(item);
    DrawJoined(_plain);
    for (const MeshItem& item : withering) _batch.Add(item);
    DrawJoined(_dissolving);
}

void MeshPass::DrawFading(std::span<MeshItem> items, const Vec3& eye) {
    // The meshes of one body fade together, by the same amount. Bodies that die together are drawn as one.
    const auto amount = [](const MeshItem& item) { return item.surface.dissolve; };
    std::ranges::sort(items, {}, amount);
    _repeats.clear();
    for (auto first = items.begin(); first != items.end(); first = _repeats.back().end()) {
        _repeats.emplace_back(first, std::ranges::upper_bound(first, items.end(), amount(*first), {}, amount));
    }
    const auto distance = [&](const MeshItem& item) { return glm::distance(item.pose.position, eye); };
    // Farthest body first, as blending needs. A body counts as far away as its nearest mesh.
    std::ranges::sort(_repeats, std::greater(),
                      [&](std::span<MeshItem> body) { return distance(std::ranges::min(body, {}, distance)); });
    for (const std::span<MeshItem> body : _repeats) {
        for (const MeshItem& item : body) _batch.Add(item);
        _batch.Upload(_stream, GL_STREAM_DRAW);
        // Its nearest faces first, and then only those, so that it does not show its own far side as it thins.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Needed for each body, since the colour draw of the one before left depth writes off.
        glDepthMask(GL_TRUE);
        _depthOnly.Use();
        _stream.DrawIndexed(0, _batch.indices.size());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
        _dissolving.Use();
        _stream.DrawIndexed(0, _batch.indices.size());
        _batch.Clear();
    }
}

void MeshPass::DrawBlended(std::span<MeshItem> items, const Vec3& eye) {
    std::ranges::sort(items, std::greater(),
                      [&](const MeshItem& item) { return glm::distance(item.pose.position, eye); });
    // Joined in this order, the triangles are blended from far to near in one call. Alpha and
    // additive meshes can share it because MeshBatch::Add has multiplied their colours by alpha.
    for (const MeshItem& item : items) _batch.Add(item);
    const bool anyDissolves =
        std::ranges::any_of(items, [](const MeshItem& item) { return item.surface.dissolve > 0; });
    // Splitting the call by program would break that order, so a single dissolving mesh moves the
    // whole list to the dissolving program.
    DrawJoined(anyDissolves ? _dissolving : _plain);
}

void MeshPass::DrawInstanced(std::span<const MeshItem> copies) {
    _instances.clear();
    for (const auto& [geometry, pose, surface] : copies) {
        // Written out by name, so that the attribute holds x, y, z, w however Quat lies in memory.
        const Quat& turn = pose.rotation;
        _instances.push_back({pose.position, {turn.x, turn.y, turn.z, turn.w}, pose.scale, Rgb(surface.color)});
    }
    const Geometry& geometry = *copies.front().geometry;
    Gl::VertexArray& array = ArrayOf(geometry);
    array.SetInstances(_instances);
    _instanced.Use();
    array.DrawIndexed(0, geometry.indices.size(), _instances.size());
}

void MeshPass::DrawJoined(const Gl::Program& program) {
    if (_batch.indices.empty()) return;
    _batch.Upload(_stream, GL_STREAM_DRAW);
    program.Use();
    _stream.DrawIndexed(0, _batch.indices.size());
    _batch.Clear();
}

Gl::VertexArray& MeshPass::ArrayOf(const Geometry& geometry) {
    // The address is the key and the vertices are uploaded once, so a geometry must stay in place
    // and unchanged after its first instanced draw.
    if (const auto found = _arrays.find(&geometry); found != _arrays.end()) return found->second;
    Gl::VertexArray& array = _arrays.emplace(&geometry, MeshBatch::MakeArray()).first->second;
    array.AddInstanceAttributes(sizeof(Instance), {{3, GL_FLOAT, offsetof(Instance, position)},
                                                   {4, GL_FLOAT, offsetof(Instance, rotation)},
                                                   {3, GL_FLOAT, offsetof(Instance, scale)},
                                                   {3, GL_FLOAT, offsetof(Instance, tint)}});
    MeshBatch alone;
    // Added with the default pose and surface, so that pose and tint are left to the instances.
    alone.Add({&geometry});
    alone.Upload(array, GL_STATIC_DRAW);
    return array;
}

}  // namespace Engine
