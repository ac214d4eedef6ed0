/*
 * Sorts what a view can see into meshes and quads for the passes that draw them. Gather empties
 * both layers, keeping their memory, and refills them from the rosters of renderers, contact
 * shadows and particle systems; Layer::Add picks the list for a mesh by how it must be blended.
 * AddHeavens appends to the same quads but is not called by Gather, so it has to come after it.
 */
#include "engine/render/passes/DrawList.h"

#include <cmath>

#include "engine/render/ContactShadow.h"
#include "engine/render/Markers.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Modifiers.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/passes/StillBatch.h"

namespace Engine {
namespace {

constexpr Color kShadowColor{0.04F, 0.04F, 0.12F};
/// A soft patch looks smaller than it is.
constexpr float kShadowSpread = 0.75F;
constexpr float kShadowHeight = 0.02F;
constexpr float kShadowLift = 0.25F;

constexpr float kHaloWidths = 5;
constexpr float kHaloAlpha = 0.3F;
constexpr std::uint32_t kStarCount = 700;
constexpr float kStarRadius = 0.0028F;
/// The y of the direction in which stars reach their full brightness.
constexpr float kClearSky = 0.35F;

Bounds Around(const Vec3& center, float radius) {
    return {center - radius, center + radius};
}

// A stretched quad reaches from one radius behind the particle to one radius beyond the point that
// velocity times stretch leads to. At speed 10, stretch 0.1 and radius 0.2 the centre is 0.5 ahead
// and the half length 0.7, so it spans -0.2 to 1.2.
Quad Billboard(const Particle& particle, const Vec3& position, const Vec3& velocity, float radius, const View& view) {
    if (const float stretch = particle.emitter->stretch; stretch > 0) {
        const Vec3 ahead = velocity * stretch / 2.0F;
        const Vec3 across = Normalized(glm::cross(velocity, position - view.eye));
        // Zero if the particle rests or flies straight along the line of sight. There is no
        // sideways direction then, and the unstretched quad below is used.
        if (across != Vec3(0)) return {position + ahead, across * radius, ahead + Normalized(velocity) * radius};
    }
    const Quat turn = AngleAxis(particle.angle, view.forward);
    return {position, turn * view.right * radius, turn * view.up * radius};
}

void AddParticle(DrawList::Layer& layer, const Particle& particle, const Pose& owner, const View& view) {
    const Emitter& emitter = *particle.emitter;
    const Pose space = emitter.local ? owner : Pose();
    const float life = particle.age / particle.lifetime;
    const Vec3 position = space.Apply(particle.position);
    const Vec3 velocity = space.rotation * particle.velocity;
    const float size = particle.size * emitter.sizeOverLife.Evaluate(life);
    const Color color = emitter.endColor ? Lerp(particle.color, *emitter.endColor, life) : particle.color;

    if (emitter.mesh) {
        const Pose pose{position, space.rotation * particle.rotation * AngleAxis(particle.angle, particle.spinAxis),
                        Vec3(size)};
        if (view.Sees(emitter.mesh->GetBounds().Placed(pose))) layer.Add({&emitter.mesh->GetGeometry(), pose, {color}});
    } else if (view.Sees(Around(position, size + glm::length(velocity) * emitter.stretch))) {
        // The size is a width, hence the half. The test above takes the whole size as a radius,
        // which covers the corners, 1.41 half widths out.
        Quad& quad = layer.quads.emplace_back(Billboard(particle, position, velocity, size / 2, view));
        quad.color = color.WithAlpha(color.a * emitter.alpha.Evaluate(life));
        quad.shape = emitter.shape;
        quad.additive = emitter.additive;
    }
}

}  // namespace

void DrawList::Layer::Add(const MeshItem& item) {
    const float dissolve = item.surface.dissolve;
    if (dissolve >= 1) return;
    // Blend is tested before dissolve, so a see-through mesh stays among the blended even while it
    // fades.
    if (item.surface.blend != Blend::Opaque) {
        blended.push_back(item);
    } else {
        // Until it thins out a withering body is still whole, and drawn as the rest.
        (dissolve > Surface::kWithered ? fading : opaque).push_back(item);
    }
}

void DrawList::Gather(const View& view, const Atmosphere& atmosphere) {
    for (Layer* layer : {&world, &front}) {
        layer->opaque.clear();
        layer->fading.clear();
        layer->blended.clear();
        layer->quads.clear();
    }
    AddMeshes(view, atmosphere);
    AddContactShadows(view, atmosphere);
    AddParticles(view);
}

// Radii grow with the distance, so the apparent size stays the same: a disc of 2 degrees has a
// radius of 1.75 at 100 and 3.5 at 200.
void DrawList::AddHeavens(const View& view, const Lighting& lighting, float distance) {
    const auto add = [&](const Vec3& direction, float tangent, const Color& color, ParticleShape shape,
                         float additive) {
        const Vec3 center = view.eye + direction * distance;
        const float radius = tangent * distance;
        if (!view.Sees(Around(center, radius))) return;
        world.quads.push_back({center, view.right * radius, view.up * radius, color, shape, additive, 0});
    };
    const auto stars = static_cast<std::uint32_t>(Clamp01(lighting.stars) * kStarCount);
    for (std::uint32_t star = 0; star < stars; ++star) {
        // Seeded by the star's index alone, so a higher number of stars adds to those already
        // shown instead of moving them.
        Vec3 direction = Normalized(Modifiers::Noise3(0, star));
        // Folds the lower half of the sky onto the upper. A star at y 0.175 then gets half of the
        // full alpha.
        direction.y = std::abs(direction.y);
        const float magnitude = 1 + Modifiers::Noise(1, star) / 2;
        add(direction, kStarRadius * magnitude, kWhite.WithAlpha(Clamp01(direction.y / kClearSky)), ParticleShape::Glow,
            1);
    }
    if (lighting.discSize <= 0) return;
    const float tangent = std::tan(glm::radians(lighting.discSize) / 2);
    add(lighting.SunDirection(), tangent * kHaloWidths, lighting.discColor.WithAlpha(kHaloAlpha), ParticleShape::Glow,
        0);
    add(lighting.SunDirection(), tangent, lighting.discColor, ParticleShape::Disc, 0);
}

void DrawList::AddMeshes(const View& view, const Atmosphere& atmosphere) {
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::All()) {
        // MeshPass::DrawStill draws what the still batch takes; added here as well, it would be
        // drawn twice.
        if (!renderer->mesh || StillBatch::Takes(*renderer)) continue;
        const MeshItem item{&renderer->mesh->GetGeometry(), renderer->Owner().WorldPose(), renderer->CurrentSurface()};
        // Meshes in front are added without a test against view or fog.
        if (Roster<DrawInFront>::Covers(renderer->Owner())) {
            front.Add(item);
        } else if (atmosphere.Shows(renderer->WorldBounds(), item.surface.fog, view)) {
            world.Add(item);
        }
    }
}

void DrawList::AddContactShadows(const View& view, const Atmosphere& atmosphere) {
    for (const ContactShadow* shadow : Roster<ContactShadow>::All()) {
        const Pose& pose = shadow->Owner().WorldPose();
        const SceneObject& above = shadow->follow ? *shadow->follow : shadow->Owner();
        // Above the followed object in x and z, but at the height of the shadow's own object, so
        // the patch stays down while a body jumps.
        const Vec3 center(above.Position().x, pose.position.y + kShadowHeight, above.Position().z);
        // These are half widths: a size of 1 at scale 1 gives 0.75, a patch 1.5 wide.
        const Vec2 radii = shadow->size * Vec2(pose.scale.x, pose.scale.z) * kShadowSpread;
        if (!atmosphere.Shows(Around(center, glm::length(radii)), 1, view)) continue;

        const Ref<MeshRenderer> body = above.GetComponentInChildren<MeshRenderer>();
        // The shadow goes as its body dissolves: a strength of 0.6 is 0.3 at half way. Without a
        // mesh the strength stands as it is.
        const float strength = shadow->strength * (body ? Clamp01(1 - body->CurrentSurface().dissolve) : 1);
        // Takes the turn about the vertical and no other, so the patch stays level when the object
        // tips.
        const Quat heading = AngleAxis(ToEuler(pose.rotation).y, kUp);
        world.quads.push_back({.center = center,
                               .right = heading * kRight * radii.x,
                               .up = heading * kForward * radii.y,
                               .color = kShadowColor.WithAlpha(strength),
                               .shape = ParticleShape::Glow,
                               .lift = kShadowLift});
    }
}

void DrawList::AddParticles(const View& view) {
    for (const ParticleSystem* system : Roster<ParticleSystem>::All()) {
        if (system->Particles().empty()) continue;
        Layer& layer = Roster<DrawInFront>::Covers(system->Owner()) ? front : world;
        for (const Particle& particle : system->Particles())
            AddParticle(layer, particle, system->Owner().WorldPose(), view);
    }
}

}  // namespace Engine
