/*
 * Combines light, fog and saturation into one value and passes it to shaders. Current collects it
 * from the settings and volumes. Apply writes it to the uniforms that the prelude declares, so the
 * names must match between the two. Shows uses the same fog distances to leave out what is hidden.
 */
#include "engine/render/passes/Atmosphere.h"

#include "engine/render/PostProcessVolume.h"
#include "engine/render/gl/Gl.h"

namespace Engine {
namespace {

constexpr float kFullSaturation = 100;
// Keeps the ramp from dividing by 0 when the fog starts and ends at one distance.
constexpr float kLeastFogDepth = 0.01F;
constexpr Vec3 kLuminance{0.2126F, 0.7152F, 0.0722F};

}  // namespace

const std::string_view Atmosphere::kShaderPrelude = R"(
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 skyHorizon;
uniform vec3 skyTop;
uniform vec2 fogRamp;
uniform vec4 luminanceAndSaturation;

vec3 Saturate(vec3 color) {
    return mix(vec3(dot(color, luminanceAndSaturation.rgb)), color, luminanceAndSaturation.a);
}

// `rise` is the y of the direction from the eye.
vec3 SkyColor(float rise) {
    float height = clamp(rise * 1.5 - 0.02, 0.0, 1.0);
    return mix(skyHorizon, skyTop, height * (2.0 - height));
}

float FogAmount(float range) {
    return clamp(range * fogRamp.x + fogRamp.y, 0.0, 1.0);
}
)";

Atmosphere Atmosphere::Current() {
    const RenderSettings& settings = Slot<RenderSettings>();
    float saturation = settings.saturation;
    for (const PostProcessVolume* volume : Roster<PostProcessVolume>::All()) saturation += volume->saturation;
    // Settings at 20 and a volume at -50 make -30, hence 0.7. The clamp keeps the result between
    // 0, which is grey, and 2.
    return {Environment::Current(), settings.fog, 1 + std::clamp(saturation / kFullSaturation, -1.0F, 1.0F)};
}

void Atmosphere::Apply(const Gl::Program& program, const View& view) const {
    // The sky colours are saturated here, so a shader that passed the result of SkyColor through
    // Saturate would do it twice.
    const auto saturated = [this](const Color& color) {
        const Vec3 rgb(color.r, color.g, color.b);
        return glm::mix(Vec3(glm::dot(rgb, kLuminance)), rgb, saturation);
    };
    const float fogDepth = std::max(fog.endDistance - fog.startDistance, kLeastFogDepth);
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", view.eye);
    program.Set("skyHorizon", saturated(fog.enabled ? fog.color : lighting.skyHorizon));
    program.Set("skyTop", saturated(lighting.skyTop));
    // Fog from 10 to 60 gives the ramp (0.02, -0.2): nothing at 10, half at 35, full at 60.
    // Without fog both parts are 0, and so is FogAmount.
    program.Set("fogRamp", fog.enabled ? Vec2(1, -fog.startDistance) / fogDepth : Vec2(0));
    program.Set("luminanceAndSaturation", Vec4(kLuminance, saturation));
}

bool Atmosphere::Shows(const Bounds& bounds, float fogShare, const View& view) const {
    const bool lostInFog =
        fog.enabled && fogShare >= 1 && bounds.DistanceTo(view.eye) > std::max(fog.endDistance, fog.startDistance);
    return !bounds.IsEmpty() && !lostInFog && view.Sees(bounds);
}

}  // namespace Engine
