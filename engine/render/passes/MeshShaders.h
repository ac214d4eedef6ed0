/*
 * GLSL sources for lit meshes, plus a pair that writes depth alone. The vertex stage lights each
 * corner and splits the sun by shadowStrength: the part that shadow can't take away goes into
 * shaded, the rest into sunlit, which the fragment stage scales by what the shadow map lets
 * through. The sources use viewProjection, eye, Saturate, SkyColor and FogAmount without declaring
 * them, so a prelude has to come before them.
 */
#pragma once

#include <string_view>

// Lighting is worked out for each corner. Each pixel adds only what varies across a large face: shadow, the darkening
// near the ground, and fog. INSTANCED or DISSOLVING may be defined; DISSOLVING comes with WITHERED, the amount by which
// a body has darkened and begins to thin out.
namespace Engine::MeshShaders {

// A body that fades is drawn twice, first into depth alone: both passes must put each corner at the same depth.
inline constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 position;
invariant gl_Position;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// Depth is the result that counts. A colour of zero adds nothing where premultiplied colours are
// blended.
inline constexpr std::string_view kDepthFragment = R"(
out vec4 pixel;

void main() {
    pixel = vec4(0.0);
}
)";

// Turn needs a unit quaternion. Normals are divided by the scale so that they stay square to an
// unevenly scaled face: under scale (2, 1, 1), normal (1, 1, 0) becomes (0.5, 1, 0) before it is
// normalised, so no scale may be 0. The smoothstep tames the steep start of the square root; from
// a towardsSun of 0.25, where the root gives 0.5, it no longer has an effect. A glow of 1 leaves
// the plain albedo. shadeFogDissolve is flat, so one corner's values serve the whole triangle.
inline constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 glowFogDissolve;
#ifdef INSTANCED
layout(location = 4) in vec3 instancePosition;
layout(location = 5) in vec4 instanceRotation;
layout(location = 6) in vec3 instanceScale;
layout(location = 7) in vec3 instanceTint;

vec3 Turn(vec3 v) {
    return v + 2.0 * cross(instanceRotation.xyz, cross(instanceRotation.xyz, v) + instanceRotation.w * v);
}
#endif

uniform vec3 sunDirection;
uniform vec3 sunColor;
uniform vec3 ambientSky;
uniform vec3 ambientGround;
uniform float groundShade;
uniform float shadowStrength;
uniform mat4 shadowMatrix;
uniform float shadowLift;

out vec4 shaded;
out vec3 sunlit;
out vec3 fromEye;
out vec3 shadowPoint;
flat out vec3 shadeFogDissolve;
invariant gl_Position;

void main() {
#ifdef INSTANCED
    vec3 world = Turn(position * instanceScale) + instancePosition;
    vec3 facing = normalize(Turn(normal / instanceScale));
    vec3 albedo = color.rgb * instanceTint;
#else
    vec3 world = position;
    vec3 facing = normalize(normal);
    vec3 albedo = color.rgb;
#endif
    float lit = 1.0 - glowFogDissolve.x;
    float towardsSun = dot(facing, sunDirection);
    // The lean towards the sun and along z tells the sides of a thing apart even in the shade.
    vec3 ambient = mix(ambientGround, ambientSky, facing.y * 0.5 + 0.5);
    ambient *= 1.0 + 0.10 * towardsSun + 0.10 * (facing.z * facing.z - facing.x * facing.x);
    vec3 sun = sunColor * sqrt(clamp(towardsSun, 0.0, 1.0)) * smoothstep(0.0, 0.25, towardsSun) * lit;

    shaded = vec4(Saturate(albedo * (mix(vec3(1.0), ambient, lit) + sun * (1.0 - shadowStrength))), color.a);
    sunlit = Saturate(albedo * sun * shadowStrength);
    fromEye = world - eye;
    shadowPoint = (shadowMatrix * vec4(world + facing * shadowLift, 1.0)).xyz;
    shadeFogDissolve = vec3(groundShade * lit * (1.0 - max(facing.y, 0.0)), glowFogDissolve.yz);
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// Depth is capped at 1 so that points past the far end of the map still match its cleared texels
// and stay lit. Colour counts as premultiplied, which is why the sky is scaled by alpha before fog
// mixes it in, and why left scales all four channels. WITHERED must stay below 1, as 1 - WITHERED
// is a divisor: were it 0.4, an amount of 0.7 would leave half the body.
inline constexpr std::string_view kFragment = R"(
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform vec2 groundRamp;

in vec4 shaded;
in vec3 sunlit;
in vec3 fromEye;
in vec3 shadowPoint;
flat in vec3 shadeFogDissolve;
out vec4 pixel;

#ifdef DISSOLVING
// What a body withers to before it goes.
const vec3 kAsh = vec3(0.15, 0.12, 0.19);
#endif

// How much of the sun reaches the point. Four filtered taps on a turned square soften the map's stair steps, which
// near the eye are a hand wide, into a ramp.
float Sunlight(vec3 point) {
    vec3 at = vec3(point.xy, min(point.z, 1.0));
    vec2 a = vec2(0.4, 1.2) * shadowTexel;
    vec2 b = vec2(1.2, -0.4) * shadowTexel;
    return 0.25 * (texture(shadowMap, at + vec3(a, 0.0)) + texture(shadowMap, at - vec3(a, 0.0)) +
                   texture(shadowMap, at + vec3(b, 0.0)) + texture(shadowMap, at - vec3(b, 0.0)));
}

void main() {
    vec3 color = shaded.rgb + sunlit * Sunlight(shadowPoint);
    float nearGround = clamp(fromEye.y * groundRamp.x + groundRamp.y, 0.0, 1.0);
    color *= 1.0 - shadeFogDissolve.x * nearGround * nearGround;
#ifdef DISSOLVING
    // The first part darkens the whole body; the rest thins it out, evenly, as one.
    float amount = shadeFogDissolve.z;
    color = mix(color, kAsh, 0.8 * smoothstep(0.0, 0.4, amount));
    float left = 1.0 - clamp((amount - WITHERED) / (1.0 - WITHERED), 0.0, 1.0);
#else
    float left = 1.0;
#endif
    float range = length(fromEye);
    color = mix(color, SkyColor(fromEye.y / range) * shaded.a, FogAmount(range) * shadeFogDissolve.y);
    pixel = vec4(color, shaded.a) * left;
}
)";

}  // namespace Engine::MeshShaders
