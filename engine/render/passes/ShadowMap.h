#pragma once

#include "engine/render/Environment.h"
#include "engine/render/gl/Gl.h"

namespace Engine {

class StillBatch;

/// The still scenery's depth as the sun sees it. It is drawn once for a level, not once a frame.
class ShadowMap {
public:
    ShadowMap();

    /// Draws it again if the scenery has changed or the sun has moved. Leaves no target bound.
    void Update(StillBatch& scenery, bool sceneryChanged, const Lighting& lighting);
    /// Sets `shadowMap`, `shadowMatrix`, `shadowLift` and `shadowTexel` of the program in use.
    void Apply(const Gl::Program& program) const;

private:
    /// From the world to the sun's clip space.
    Mat4 Fit(const StillBatch& scenery);

    Gl::Program _program;
    Gl::Name _texture{glGenTextures, glDeleteTextures};
    Gl::Name _frame{glGenFramebuffers, glDeleteFramebuffers};
    Vec3 _sun;
    Mat4 _matrix;
    float _metresPerTexel = 0;
};

}  // namespace Engine
