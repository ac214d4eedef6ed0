#pragma once

#include <string_view>

#include "engine/render/Environment.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/View.h"

namespace Engine {

namespace Gl {
class Program;
}

/// The light, sky and fog of one frame, which every pass shares.
struct Atmosphere {
    /// Declares the uniforms that `Apply` sets, and the functions Saturate, SkyColor and FogAmount.
    static const std::string_view kShaderPrelude;

    static Atmosphere Current();

    /// Starts using the program, and sets those uniforms.
    void Apply(const Gl::Program& program, const View& view) const;
    /// Whether something within those bounds can show. What is lost in the fog has the very colour of the sky behind
    /// it.
    bool Shows(const Bounds& bounds, float fogShare, const View& view) const;

    Lighting lighting;
    Fog fog;
    /// 1 leaves colours as they are.
    float saturation = 1;
};

}  // namespace Engine
